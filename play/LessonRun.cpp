// A lesson's run, played once for its numbers and rectangles, and its
// canvases painted again from them.
#include "LessonRun.h"

#include <utility>

#include "Messages.h"
#include "PixelCanvas.h"
#include "RuntimeError.h"

namespace tovalesk {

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
    // Before the first tick, and once a traversal's end has brought it
    // back, the canvas is the base picture.
    if (at.Tick <= 0 || (at.Restored && Record(at.Tick).Reset)) return base_;
    // The canvas is only ever restored when a traversal ends: from the first
    // tick after the last end, the engine's rectangles are painted again in
    // the order it painted them. A step costs one traversal at most, however
    // long the schedule.
    int first = at.Tick;
    while (first > 1 && !Record(first - 1).Reset) --first;
    PixelCanvas canvas(base_, second_);
    for (int tick = first; tick <= at.Tick; ++tick) {
        for (const PaintedRect& rect : Record(tick).Rects) (void)canvas.PaintSecondPicture(rect.Twips);
    }
    return canvas.Canvas();
}

}  // namespace tovalesk
