// The in-memory canvas.
#include "PixelCanvas.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "Twips.h"

namespace tovalesk {

// The canvas starts as a copy of the base. Requiring equal sizes lets PaintSecondPicture use one
// pixel offset for both the canvas and the second picture.
PixelCanvas::PixelCanvas(PixelImage basePicture, PixelImage secondPicture)
    : base_(std::move(basePicture)), second_(std::move(secondPicture)), canvas_(base_) {
    if (second_.Width != base_.Width || second_.Height != base_.Height) {
        throw std::invalid_argument("the two pictures must have the same size");
    }
}

ToolkitStatus PixelCanvas::PaintSecondPicture(const RevealRect& rect) {
    // The rectangle is clipped to the picture first; a rectangle that lies wholly off it changes
    // nothing and still succeeds.
    const PixelRect area = RevealRectToPixels(rect, second_.Width, second_.Height);
    if (area.Empty()) return ToolkitStatus::Success();
    const auto rowBytes = std::size_t(area.Width) * sizeof(std::uint32_t);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        // On a picture 320 wide, row 5 starting at x 10 begins at offset 5 * 320 + 10 = 1610.
        // Whole clipped rows are copied one memcpy at a time.
        const std::size_t offset = std::size_t(y) * std::size_t(second_.Width) + std::size_t(area.X);
        std::memcpy(canvas_.Pixels.data() + offset, second_.Pixels.data() + offset, rowBytes);
    }
    return ToolkitStatus::Success();
}

ToolkitStatus PixelCanvas::EnableTimer() {
    timerEnabled_ = true;
    return ToolkitStatus::Success();
}

ToolkitStatus PixelCanvas::DisableTimer() {
    timerEnabled_ = false;
    return ToolkitStatus::Success();
}

ToolkitStatus PixelCanvas::RestoreCanvas() {
    canvas_ = base_;
    return ToolkitStatus::Success();
}

ToolkitStatus PixelCanvas::DeselectOption(int index) {
    // Only the selected index clears the selection; deselecting any other index leaves it as it
    // was.
    if (selectedOption_ == index) selectedOption_.reset();
    return ToolkitStatus::Success();
}

}  // namespace tovalesk
