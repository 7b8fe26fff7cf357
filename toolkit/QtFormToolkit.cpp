// The engine's toolkit operations on the window's real controls.
#include "QtFormToolkit.h"

#include <string>

#include "Messages.h"

namespace tovalesk {

// Fails with a reason, and paints nothing, while the second box has no picture. Otherwise the
// canvas copies the overlap of `rect` from it, which only reaches the persistent surface when the
// canvas has AutoRedraw on.
ToolkitStatus QtFormToolkit::PaintSecondPicture(const RevealRect& rect) {
    // The second picture is fetched afresh for every rectangle.
    const QImage& second = secondBox_.Picture();
    if (second.isNull()) return ToolkitStatus::Failure(std::string(NoSecondPictureReason));
    return canvas_.PaintPicture(second, rect);
}

ToolkitStatus QtFormToolkit::EnableTimer() {
    timer_.SetEnabled(true);
    // The state is read back after setting it, so a timer that does not start is reported as a
    // failure rather than assumed.
    return timer_.Enabled() ? ToolkitStatus::Success() : ToolkitStatus::Failure(std::string(TimerDoesNotStartReason));
}

ToolkitStatus QtFormToolkit::DisableTimer() {
    timer_.SetEnabled(false);
    // The same read-back as EnableTimer: a timer still enabled afterwards is a failure.
    return timer_.Enabled() ? ToolkitStatus::Failure(std::string(TimerKeepsRunningReason)) : ToolkitStatus::Success();
}

// Assigning the base picture with AutoRedraw on discards everything painted so far. A missing base
// picture leaves the canvas untouched and fails.
ToolkitStatus QtFormToolkit::RestoreCanvas() {
    const QImage& base = baseBox_.Picture();
    if (base.isNull()) return ToolkitStatus::Failure(std::string(NoBasePictureReason));
    canvas_.SetPicture(base);
    return ToolkitStatus::Success();
}

// The option array's own status is returned unchanged.
ToolkitStatus QtFormToolkit::DeselectOption(int index) { return options_.Deselect(index); }

}  // namespace tovalesk
