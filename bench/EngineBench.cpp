// The engine's cost per tick: against the recorder (the rules alone), and
// against the pixel-copying canvas next to a plain memcpy of the same rows,
// which is the floor any painter of these pixels has to pay.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "TestToolkits.h"
#include "Traversal.h"
#include "Twips.h"

namespace tovalesk {
namespace {

constexpr int PictureWidth = 274;
constexpr int PictureHeight = 205;

PixelImage Pattern(std::uint32_t seed) {
    PixelImage image{PictureWidth, PictureHeight, {}};
    image.Pixels.resize(std::size_t(PictureWidth) * PictureHeight);
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = std::uint32_t(i) * 2654435761U ^ seed;
    return image;
}

// The state just before tick `tick` of `mode` in a run from the idle state.
TraversalState StateBefore(int mode, int tick) {
    TraversalState state;
    state.SourceWidth = 4170.0F;
    state.SourceHeight = 3135.0F;
    state.TraversalMode = std::int16_t(mode);
    RecordingToolkit toolkit;
    toolkit.TimerEnabled = true;
    for (int k = 1; k < tick; ++k) TraversalStep(state, toolkit);
    return state;
}

struct TickCase {
    int Mode;
    int Tick;
};

// Arguments: mode, tick. First and finishing ticks of a vertical, a
// horizontal and a four-rectangle mode.
void TickArguments(benchmark::internal::Benchmark* bench) {
    for (const TickCase c : {TickCase{0, 1}, TickCase{0, 33}, TickCase{3, 1}, TickCase{3, 22}, TickCase{8, 1},
                             TickCase{8, 22}}) {
        bench->Args({c.Mode, c.Tick});
    }
    bench->ArgNames({"mode", "tick"});
}

void TickWithRecorder(benchmark::State& run) {
    const TraversalState start = StateBefore(int(run.range(0)), int(run.range(1)));
    RecordingToolkit toolkit;
    toolkit.Calls.reserve(64);
    for (auto _ : run) {
        TraversalState state = start;
        toolkit.Calls.clear();
        toolkit.TimerEnabled = true;
        TraversalStep(state, toolkit);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(TickWithRecorder)->Apply(TickArguments);

void TickWithPixels(benchmark::State& run) {
    const TraversalState start = StateBefore(int(run.range(0)), int(run.range(1)));
    PixelToolkit toolkit(Pattern(1), Pattern(2));
    for (auto _ : run) {
        TraversalState state = start;
        toolkit.TimerEnabled = true;
        TraversalStep(state, toolkit);
        benchmark::DoNotOptimize(toolkit.Canvas().Pixels.data());
    }
}
BENCHMARK(TickWithPixels)->Apply(TickArguments);

// The same pixel rows as the tick copies, by memcpy alone: the rectangles
// are worked out before timing starts.
void TickFloorMemcpy(benchmark::State& run) {
    const TraversalState start = StateBefore(int(run.range(0)), int(run.range(1)));
    RecordingToolkit recorder;
    recorder.TimerEnabled = true;
    TraversalState state = start;
    TraversalStep(state, recorder);
    std::vector<PixelRect> rows;
    bool restores = false;
    for (const ToolkitCall& call : recorder.Calls) {
        if (call.What == ToolkitCall::Kind::PaintSecondPicture) {
            const PixelRect area = RevealRectToPixels(call.Rect, PictureWidth, PictureHeight);
            if (!area.Empty()) rows.push_back(area);
        }
        restores = restores || call.What == ToolkitCall::Kind::RestoreCanvas;
    }
    const PixelImage second = Pattern(2);
    const PixelImage base = Pattern(1);
    PixelImage canvas = base;
    for (auto _ : run) {
        for (const PixelRect& area : rows) {
            for (int y = area.Y; y < area.Y + area.Height; ++y) {
                const std::size_t offset = std::size_t(y) * PictureWidth + std::size_t(area.X);
                std::memcpy(canvas.Pixels.data() + offset, second.Pixels.data() + offset,
                            std::size_t(area.Width) * sizeof(std::uint32_t));
            }
        }
        if (restores) std::memcpy(canvas.Pixels.data(), base.Pixels.data(), base.Pixels.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(canvas.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TickFloorMemcpy)->Apply(TickArguments);

// A whole traversal of every mode against the recorder, per tick.
void WholeTraversalWithRecorder(benchmark::State& run) {
    RecordingToolkit toolkit;
    toolkit.Calls.reserve(512);
    std::int64_t ticks = 0;
    for (auto _ : run) {
        TraversalState state = StateBefore(int(run.range(0)), 1);
        toolkit.Calls.clear();
        toolkit.TimerEnabled = true;
        while (toolkit.TimerEnabled) {
            TraversalStep(state, toolkit);
            ++ticks;
        }
    }
    run.counters["ns_per_tick"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate |
                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(WholeTraversalWithRecorder)->DenseRange(0, 10)->ArgName("mode");

}  // namespace
}  // namespace tovalesk

BENCHMARK_MAIN();
