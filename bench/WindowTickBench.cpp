// A tick through the real window: the engine, the Qt binding and the canvas
// picture box painting into its backing image, next to the memcpy floor.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "QtFormToolkit.h"
#include "TickCases.h"
#include "TovaleskWindow.h"

namespace tovalesk::bench {
namespace {

TovaleskWindow* window = nullptr;

void TickInWindow(benchmark::State& run) {
    const TraversalState start = StateBefore(int(run.range(0)), int(run.range(1)));
    QtFormToolkit toolkit(window->Picture1(), window->Picture2(), window->Picture3(), window->Timer1(),
                          window->Option1());
    for (auto _ : run) {
        TraversalState state = start;
        TraversalStep(state, toolkit);
        benchmark::DoNotOptimize(state);
    }
    // Let the queued repaints of the canvas go, outside the timing.
    QCoreApplication::processEvents();
}
BENCHMARK(TickInWindow)->Apply(TickArguments);
BENCHMARK(MemcpyFloor)->Apply(TickArguments);

}  // namespace
}  // namespace tovalesk::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    tovalesk::TovaleskWindow window(QStringLiteral("https://bench.example"));
    window.show();
    tovalesk::bench::window = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
