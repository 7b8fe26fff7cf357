// A lesson's run, played once for its numbers and replayed for its canvases.
#include "LessonRun.h"

#include <utility>

#include "Messages.h"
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

}  // namespace

LessonRun::LessonRun(std::vector<Step> steps, PixelImage base, PixelImage second)
    : steps_(std::move(steps)), base_(std::move(base)), second_(std::move(second)) {
    TraversalState state = IdleTraversalState(second_.Width, second_.Height);
    Playback playback(state);
    TickRecord record;
    playback.OnPaint = [&](const RevealRect& rect) {
        record.Rects.push_back({rect, RevealRectToPixels(rect, second_.Width, second_.Height)});
    };
    // A tick while the timer is off reaches no engine, and is not kept.
    try {
        playback.Play(
            steps_,
            [&](bool ran) {
                if (!ran) return;
                record.WidthAfter = state.RevealWidth.Value();
                record.HeightAfter = state.RevealHeight;
                record.Reset = !playback.TimerEnabled();
                ticks_.push_back(std::move(record));
            },
            [&] {
                record = TickRecord{};
                record.Tick = LastTick() + 1;
                record.Mode = state.TraversalMode;
                record.WidthBefore = state.RevealWidth.Value();
                record.HeightBefore = state.RevealHeight;
                record.Test = TestContinuation(state);
            });
    } catch (const RuntimeError& error) {
        error_ = RuntimeErrorDetail(error);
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
    // The canvas right after tick `at.Tick`, or just before its restore; the
    // rest of a lesson's short schedule is played too, and not looked at.
    std::optional<PixelImage> shown;
    int ran = 0;
    try {
        playback.Play(
            steps_,
            [&](bool tickRan) {
                if (!tickRan || shown || ++ran < at.Tick) return;
                shown = !at.Restored && canvas.BeforeRestore() ? *canvas.BeforeRestore() : canvas.Canvas();
            },
            [&] { canvas.BeforeRestore().reset(); });
    } catch (const RuntimeError&) {
        // The first playing met the same error and kept no tick past it.
    }
    return shown ? *shown : canvas.Canvas();
}

}  // namespace tovalesk
