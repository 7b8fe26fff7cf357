// The engine's cost per tick: against the recorder (the rules alone), and
// against the pixel-copying canvas next to the memcpy floor.
#include <benchmark/benchmark.h>

#include "TickCases.h"

namespace tovalesk::bench {
namespace {

// Fills a picture-sized image with values that change from pixel to pixel and with the seed, so
// that the two pictures handed to the pixel toolkit differ everywhere.
PixelImage Pattern(std::uint32_t seed) {
    PixelImage image{PictureWidth, PictureHeight, {}};
    image.Pixels.resize(std::size_t(PictureWidth) * std::size_t(PictureHeight));
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = std::uint32_t(i) * 2654435761U ^ seed;
    return image;
}

void TickWithRecorder(benchmark::State& run) {
    // The state before the measured tick is built once, outside the timing; each iteration copies
    // it, so every timed tick starts from the same state.
    const TraversalState start = StateBefore(int(run.range(0)), int(run.range(1)));
    RecordingToolkit toolkit;
    toolkit.Calls.reserve(64);
    for (auto _ : run) {
        TraversalState state = start;
        // clear keeps the reserved capacity, so the recorder's pushes in the timed loop need not
        // allocate while a tick records no more than 64 calls.
        toolkit.Calls.clear();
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
        TraversalStep(state, toolkit);
        // The canvas pixels are handed to DoNotOptimize so that the copies the tick makes into
        // them cannot be dropped.
        benchmark::DoNotOptimize(toolkit.Canvas().Pixels.data());
    }
}
BENCHMARK(TickWithPixels)->Apply(TickArguments);

BENCHMARK(MemcpyFloor)->Apply(TickArguments);

// A whole traversal of every mode against the recorder, per tick.
void WholeTraversalWithRecorder(benchmark::State& run) {
    RecordingToolkit toolkit;
    toolkit.Calls.reserve(512);
    std::int64_t ticks = 0;
    for (auto _ : run) {
        TraversalState state = StateBefore(int(run.range(0)), 1);
        toolkit.Calls.clear();
        SelectTraversalMode(state, toolkit, state.TraversalMode);
        // A traversal runs until a tick disables the toolkit's timer; ticks sums the steps over
        // every iteration.
        while (toolkit.TimerEnabled()) {
            TraversalStep(state, toolkit);
            ++ticks;
        }
    }
    // kIsRate divides the tick count by the elapsed time and kInvert turns that rate into time per
    // tick, so the time spent building each start state is spread over the ticks too.
    run.counters["ns_per_tick"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// DenseRange(0, 10) runs modes 0 to 10, both included.
BENCHMARK(WholeTraversalWithRecorder)->DenseRange(0, 10)->ArgName("mode");

}  // namespace
}  // namespace tovalesk::bench

BENCHMARK_MAIN();
