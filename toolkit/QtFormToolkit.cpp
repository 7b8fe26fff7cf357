// The engine's toolkit operations on the window's real controls.
#include "QtFormToolkit.h"

namespace tovalesk {

ToolkitStatus QtFormToolkit::PaintSecondPicture(const RevealRect& rect) {
    // The second picture is fetched afresh for every rectangle.
    const QImage& second = secondBox_.Picture();
    if (second.isNull()) return ToolkitStatus::Failure("the second picture box holds no picture");
    return canvas_.PaintPicture(second, rect);
}

ToolkitStatus QtFormToolkit::EnableTimer() {
    timer_.SetEnabled(true);
    return timer_.Enabled() ? ToolkitStatus::Success() : ToolkitStatus::Failure("the timer does not start");
}

ToolkitStatus QtFormToolkit::DisableTimer() {
    timer_.SetEnabled(false);
    return timer_.Enabled() ? ToolkitStatus::Failure("the timer keeps running") : ToolkitStatus::Success();
}

ToolkitStatus QtFormToolkit::RestoreCanvas() {
    const QImage& base = baseBox_.Picture();
    if (base.isNull()) return ToolkitStatus::Failure("the base picture box holds no picture");
    canvas_.SetPicture(base);
    return ToolkitStatus::Success();
}

ToolkitStatus QtFormToolkit::DeselectOption(int index) { return options_.Deselect(index); }

}  // namespace tovalesk
