// What the tick benchmarks share: the ticks measured, the state just before
// each, and the floor: the same pixel rows copied by memcpy alone.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Layout.h"
#include "PixelToolkit.h"
#include "RecordingToolkit.h"
#include "Traversal.h"
#include "Twips.h"

namespace tovalesk::bench {

// The program's own photographs' size.
inline const int PictureWidth = DesignPictureSize().Width;
inline const int PictureHeight = DesignPictureSize().Height;

// The state just before tick `tick` of `mode` in a run from the idle state.
inline TraversalState StateBefore(int mode, int tick) {
    TraversalState state = IdleTraversalState(PictureWidth, PictureHeight);
    RecordingToolkit toolkit;
    SelectTraversalMode(state, toolkit, mode);
    for (int k = 1; k < tick; ++k) TraversalStep(state, toolkit);
    return state;
}

// The first and the finishing tick of a vertical, a horizontal and a
// four-rectangle mode, as the arguments mode and tick.
inline void TickArguments(benchmark::internal::Benchmark* bench) {
    for (const auto& [mode, tick] : {std::pair{0, 1}, {0, 33}, {3, 1}, {3, 22}, {8, 1}, {8, 22}}) {
        bench->Args({mode, tick});
    }
    bench->ArgNames({"mode", "tick"});
}

// 32-bit pixel rows, as many as the picture has.
struct Rows {
    std::vector<std::uint32_t> Pixels =
        std::vector<std::uint32_t>(std::size_t(PictureWidth) * std::size_t(PictureHeight));
};

// Copies what the tick copies, the rectangles worked out beforehand: the
// floor any painter of these pixels has to pay. A reset copies the whole
// base picture back.
inline void MemcpyFloor(benchmark::State& run) {
    TraversalState state = StateBefore(int(run.range(0)), int(run.range(1)));
    RecordingToolkit recorder;
    TraversalStep(state, recorder);
    std::vector<PixelRect> areas;
    bool restores = false;
    for (const ToolkitCall& call : recorder.Calls) {
        if (call.What == ToolkitCall::Kind::PaintSecondPicture) {
            const PixelRect area = RevealRectToPixels(call.Rect, PictureWidth, PictureHeight);
            if (!area.Empty()) areas.push_back(area);
        }
        restores = restores || call.What == ToolkitCall::Kind::RestoreCanvas;
    }
    Rows second;
    Rows base;
    Rows canvas;
    for (auto _ : run) {
        for (const PixelRect& area : areas) {
            for (int y = area.Y; y < area.Y + area.Height; ++y) {
                const std::size_t offset = std::size_t(y) * std::size_t(PictureWidth) + std::size_t(area.X);
                std::memcpy(canvas.Pixels.data() + offset, second.Pixels.data() + offset,
                            std::size_t(area.Width) * sizeof(std::uint32_t));
            }
        }
        if (restores) std::memcpy(canvas.Pixels.data(), base.Pixels.data(), base.Pixels.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(canvas.Pixels.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace tovalesk::bench
