// The stand-in that copies real pixels: the in-memory canvas, with a failure
// switch in front of every operation.
#pragma once

#include "PixelCanvas.h"
#include "RecordingToolkit.h"

namespace tovalesk {

class PixelToolkit : public PixelCanvas {
public:
    using PixelCanvas::PixelCanvas;

    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus EnableTimer() override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    FailureSwitch Failures;
};

}  // namespace tovalesk
