// Playing the steps of a sequence of clicks and ticks.
#include "Playback.h"

namespace tovalesk {

// The click selects the mode, then UntilIdle keeps ticking until the engine itself turns the timer
// off; the Ticks field of a click is not read by Play.
std::vector<Step> RunOfMode(int mode) { return {Step{Step::Kind::Click, mode, 0}, Step{Step::Kind::UntilIdle, 0, 0}}; }

bool Playback::Tick() {
    // A tick while the timer is off never reaches the engine, so Play's UntilIdle loop ends once
    // the engine disables the timer.
    if (!timerEnabled_) return false;
    TraversalStep(state_, *this);
    return true;
}

ToolkitStatus Playback::PaintSecondPicture(const RevealRect& rect) {
    if (OnPaint) OnPaint(rect);
    return canvas_ ? canvas_->PaintSecondPicture(rect) : ToolkitStatus::Success();
}

ToolkitStatus Playback::EnableTimer() {
    ToolkitStatus status = canvas_ ? canvas_->EnableTimer() : ToolkitStatus::Success();
    // The flag follows the engine's request only when the canvas accepts it, or when there is no
    // canvas.
    if (status.Ok()) timerEnabled_ = true;
    return status;
}

ToolkitStatus Playback::DisableTimer() {
    ToolkitStatus status = canvas_ ? canvas_->DisableTimer() : ToolkitStatus::Success();
    if (status.Ok()) timerEnabled_ = false;
    return status;
}

ToolkitStatus Playback::RestoreCanvas() { return canvas_ ? canvas_->RestoreCanvas() : ToolkitStatus::Success(); }

ToolkitStatus Playback::DeselectOption(int index) {
    return canvas_ ? canvas_->DeselectOption(index) : ToolkitStatus::Success();
}

}  // namespace tovalesk
