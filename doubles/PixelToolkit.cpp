// The pixel-copying stand-in: a failed call changes nothing.
#include "PixelToolkit.h"

namespace tovalesk {

// The switch is asked before the canvas is touched, so a failed paint leaves every pixel as it
// was; each call, failed or not, counts towards the switch's chosen call.
ToolkitStatus PixelToolkit::PaintSecondPicture(const RevealRect& rect) {
    ToolkitStatus status = Failures.Next();
    return status.Ok() ? PixelCanvas::PaintSecondPicture(rect) : status;
}

// On failure the PixelCanvas call is skipped, so the timer stays as earlier calls left it.
ToolkitStatus PixelToolkit::EnableTimer() {
    ToolkitStatus status = Failures.Next();
    return status.Ok() ? PixelCanvas::EnableTimer() : status;
}

ToolkitStatus PixelToolkit::DisableTimer() {
    ToolkitStatus status = Failures.Next();
    return status.Ok() ? PixelCanvas::DisableTimer() : status;
}

ToolkitStatus PixelToolkit::RestoreCanvas() {
    ToolkitStatus status = Failures.Next();
    return status.Ok() ? PixelCanvas::RestoreCanvas() : status;
}

ToolkitStatus PixelToolkit::DeselectOption(int index) {
    ToolkitStatus status = Failures.Next();
    return status.Ok() ? PixelCanvas::DeselectOption(index) : status;
}

}  // namespace tovalesk
