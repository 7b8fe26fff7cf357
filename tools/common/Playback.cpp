// Parsing the steps of a sequence of clicks and ticks, and playing them.
#include "Playback.h"

#include <charconv>
#include <system_error>

#include "Modes.h"

namespace tovalesk {
namespace {

// The whole text must be one decimal integer in range for long. E.g. "12" gives 12, while "12x",
// "" and values that overflow give nothing. A leading minus is accepted; a plus sign or spaces are
// not.
std::optional<long> ParseWhole(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// "tick" is one tick and "tick*N" is N ticks, N zero or more. "click:N" needs N to be a traversal
// mode. "run" carries no count. Any other text is no step.
std::optional<Step> ParseStep(std::string_view text) {
    if (text == "tick") return Step{Step::Kind::Tick, 0, 1};
    if (text == "run") return Step{Step::Kind::Run, 0, 0};
    if (text.starts_with("tick*")) {
        const auto count = ParseWhole(text.substr(5));
        if (!count || *count < 0) return std::nullopt;
        return Step{Step::Kind::Tick, 0, *count};
    }
    if (text.starts_with("click:")) {
        const auto index = ParseWhole(text.substr(6));
        if (!index || !IsTraversalMode(int(*index))) return std::nullopt;
        return Step{Step::Kind::Click, int(*index), 0};
    }
    return std::nullopt;
}

// While the timer is off, a tick does nothing and returns false. A step may itself enable or
// disable the timer through this object.
bool Playback::Tick() {
    if (!timerEnabled_) return false;
    TraversalStep(state_, *this);
    return true;
}

// The observer sees every rectangle, even with no canvas, in which case painting counts as a
// success.
ToolkitStatus Playback::PaintSecondPicture(const RevealRect& rect) {
    if (OnPaint) OnPaint(rect);
    return canvas_ ? canvas_->PaintSecondPicture(rect) : ToolkitStatus::Success();
}

ToolkitStatus Playback::EnableTimer() {
    ToolkitStatus status = canvas_ ? canvas_->EnableTimer() : ToolkitStatus::Success();
    // The flag follows only a successful status, so a real timer that fails to start leaves ticks
    // off.
    if (status.Ok()) timerEnabled_ = true;
    return status;
}

ToolkitStatus Playback::DisableTimer() {
    ToolkitStatus status = canvas_ ? canvas_->DisableTimer() : ToolkitStatus::Success();
    if (status.Ok()) timerEnabled_ = false;
    return status;
}

// Without a canvas there is nothing to restore, and the call succeeds.
ToolkitStatus Playback::RestoreCanvas() { return canvas_ ? canvas_->RestoreCanvas() : ToolkitStatus::Success(); }

ToolkitStatus Playback::DeselectOption(int index) {
    return canvas_ ? canvas_->DeselectOption(index) : ToolkitStatus::Success();
}

}  // namespace tovalesk
