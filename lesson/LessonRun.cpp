// A lesson's run, played once for its numbers and replayed for its canvases.
#include "LessonRun.h"

#include <utility>

#include "PixelCanvas.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

// The canvas of a replay, which keeps a copy of what it showed when a tick
// asks for the base picture back, for the moment before the restore.
class ReplayCanvas final : public FormToolkit {
public:
    ReplayCanvas(const PixelImage& base, const PixelImage& second) : canvas_(base, second) {}

    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override { return canvas_.PaintSecondPicture(rect); }
    ToolkitStatus EnableTimer() override { return canvas_.EnableTimer(); }
    ToolkitStatus DisableTimer() override { return canvas_.DisableTimer(); }
    ToolkitStatus RestoreCanvas() override {
        beforeRestore_ = canvas_.Canvas();
        return canvas_.RestoreCanvas();
    }
    ToolkitStatus DeselectOption(int index) override { return canvas_.DeselectOption(index); }

    const PixelImage& Canvas() const { return canvas_.Canvas(); }
    std::optional<PixelImage>& BeforeRestore() { return beforeRestore_; }

private:
    PixelCanvas canvas_;
    std::optional<PixelImage> beforeRestore_;
};

// Plays the steps, one tick at a time, until `keepGoing()` says stop after a
// tick that ran. Ticks while the timer is off reach no engine and do not count.
template <typename BeforeTick, typename AfterTick>
void PlayUntil(Playback& playback, const std::vector<Step>& steps, BeforeTick beforeTick, AfterTick afterTick) {
    for (const Step& step : steps) {
        switch (step.What) {
            case Step::Kind::Click: playback.Click(step.Button); break;
            case Step::Kind::Tick:
                for (long k = 0; k < step.Ticks; ++k) {
                    if (!playback.TimerEnabled()) continue;
                    beforeTick();
                    playback.Tick();
                    if (!afterTick()) return;
                }
                break;
            case Step::Kind::Run:
                while (playback.TimerEnabled()) {
                    beforeTick();
                    playback.Tick();
                    if (!afterTick()) return;
                }
                break;
        }
    }
}

}  // namespace

LessonRun::LessonRun(std::vector<Step> steps, PixelImage base, PixelImage second)
    : steps_(std::move(steps)), base_(std::move(base)), second_(std::move(second)) {
    TraversalState state = IdleTraversalState(second_.Width, second_.Height);
    Playback playback(state);
    TickRecord record;
    playback.OnPaint = [&](const RevealRect& rect) {
        record.Rects.push_back({rect, RevealRectToPixels(rect, second_.Width, second_.Height)});
    };
    try {
        PlayUntil(
            playback, steps_,
            [&] {
                record = TickRecord{};
                record.Tick = LastTick() + 1;
                record.Mode = state.TraversalMode;
                record.WidthBefore = state.RevealWidth.Value();
                record.HeightBefore = state.RevealHeight;
                record.Test = TestContinuation(state);
            },
            [&] {
                record.WidthAfter = state.RevealWidth.Value();
                record.HeightAfter = state.RevealHeight;
                record.Reset = !playback.TimerEnabled();
                ticks_.push_back(std::move(record));
                return true;
            });
    } catch (const RuntimeError& error) {
        error_ = error.what();
    }
}

LessonPosition LessonRun::Next(LessonPosition at) const {
    if (at.Tick >= 1 && at.Tick <= LastTick() && Record(at.Tick).Reset && !at.Restored) return {at.Tick, true};
    if (at.Tick < LastTick()) return {at.Tick + 1, false};
    return at;
}

LessonPosition LessonRun::Previous(LessonPosition at) const {
    if (at.Restored) return {at.Tick, false};
    if (at.Tick <= 0) return at;
    const int tick = at.Tick - 1;
    // Going back past a traversal's end shows the base picture back, as it was.
    return {tick, tick >= 1 && Record(tick).Reset};
}

LessonPosition LessonRun::Last() const {
    if (LastTick() == 0) return {};
    return {LastTick(), Record(LastTick()).Reset};
}

PixelImage LessonRun::CanvasAt(LessonPosition at) const {
    if (at.Tick <= 0) return base_;
    ReplayCanvas canvas(base_, second_);
    TraversalState state = IdleTraversalState(second_.Width, second_.Height);
    Playback playback(state, &canvas);
    int ran = 0;
    try {
        PlayUntil(
            playback, steps_, [&] { canvas.BeforeRestore().reset(); },
            [&] { return ++ran < at.Tick; });
    } catch (const RuntimeError&) {
        // The first playing met the same error and kept no tick past it.
    }
    if (!at.Restored && canvas.BeforeRestore()) return *canvas.BeforeRestore();
    return canvas.Canvas();
}

}  // namespace tovalesk
