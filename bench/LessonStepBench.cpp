// A step of the lesson at any position of a long schedule: the canvas at a
// tick painted again from the start of its traversal, at the end and in the
// middle of a schedule of a million ticks, against the same canvas replayed
// from the start of the schedule (as the lesson once made every canvas).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Layout.h"
#include "LessonRun.h"
#include "PixelCanvas.h"
#include "Playback.h"

namespace {

using namespace tovalesk;

constexpr long TickCount = 1'000'000;

PixelImage Picture(std::uint32_t seed) {
    const PictureSize size = DesignPictureSize();
    PixelImage picture{size.Width, size.Height, {}};
    picture.Pixels.resize(std::size_t(size.Width) * std::size_t(size.Height));
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = 0xFF000000U | std::uint32_t(i * seed);
    return picture;
}

// Mode 8 again and again (22 ticks, four rectangles a tick) until a million
// ticks have run.
const std::vector<Step>& Schedule() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> all;
        for (long ticks = 0; ticks < TickCount; ticks += 22) {
            for (const Step& step : RunOfMode(8)) all.push_back(step);
        }
        return all;
    }();
    return steps;
}

const LessonRun& Run() {
    static const LessonRun run(Schedule(), Picture(3), Picture(7919));
    return run;
}

void StepAt(benchmark::State& state, double where) {
    const LessonRun& run = Run();
    const int tick = std::max(1, int(double(run.LastTick()) * where));
    for (auto _ : state) benchmark::DoNotOptimize(run.CanvasAt({tick, false}));
    state.counters["ticks"] = double(run.LastTick());
}

void StepAtTheEnd(benchmark::State& state) { StepAt(state, 1.0); }
void StepInTheMiddle(benchmark::State& state) { StepAt(state, 0.5); }

// The canvas after the schedule's last tick, played from its start.
void ReplayFromTheStart(benchmark::State& state) {
    const LessonRun& run = Run();
    for (auto _ : state) {
        PixelCanvas canvas(run.Base(), Picture(7919));
        TraversalState traversal = IdleTraversalState(run.Base().Width, run.Base().Height);
        Playback playback(traversal, &canvas);
        playback.Play(Schedule(), [](bool) {});
        benchmark::DoNotOptimize(canvas.Canvas());
    }
}

}  // namespace

BENCHMARK(StepAtTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(StepInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayFromTheStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK_MAIN();
