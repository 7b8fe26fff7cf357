// A canvas in memory: the engine's operations carried out on plain pixel
// images, for whatever draws a traversal without a window (the companion
// tools, the test stand-in that copies real pixels).
#pragma once

#include <optional>

#include "FormToolkit.h"
#include "PixelImage.h"

namespace tovalesk {

// The canvas, the hidden base picture it is restored from, the second
// picture it is painted from, and what the window's timer and option buttons
// would show. Rectangles become pixels through the one conversion in Twips.h,
// at 15 twips per pixel.
class PixelCanvas : public FormToolkit {
public:
    // The two pictures must have the same size.
    PixelCanvas(PixelImage basePicture, PixelImage secondPicture);

    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus EnableTimer() override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    const PixelImage& Canvas() const { return canvas_; }
    const PixelImage& BasePicture() const { return base_; }
    const PixelImage& SecondPicture() const { return second_; }

    bool TimerEnabled() const { return timerEnabled_; }
    // The option buttons as the canvas sees them: the one the user selected,
    // until the end of a traversal deselects it.
    std::optional<int> SelectedOption() const { return selectedOption_; }
    void SelectOption(int index) { selectedOption_ = index; }

private:
    bool timerEnabled_ = false;
    std::optional<int> selectedOption_;
    PixelImage base_;
    PixelImage second_;
    PixelImage canvas_;
};

}  // namespace tovalesk
