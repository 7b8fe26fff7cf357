// The recording and the pixel-copying stand-ins for the window's controls.
#include "TestToolkits.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "Twips.h"

namespace tovalesk {

// A count below 1 is rejected. A later call replaces any pending failure, with its count and
// reason.
void FailureSwitch::FailCall(int count, std::string reason) {
    if (count < 1) throw std::invalid_argument("FailCall counts from 1, the next call");
    remaining_ = count;
    reason_ = std::move(reason);
}

ToolkitStatus FailureSwitch::Next() {
    if (remaining_ && --*remaining_ == 0) {
        remaining_.reset();
        return ToolkitStatus::Failure(reason_);
    }
    return ToolkitStatus::Success();
}

// The call is recorded before the switch is asked, so failed calls stay in Calls.
ToolkitStatus RecordingToolkit::Record(const ToolkitCall& call) {
    Calls.push_back(call);
    return Failures.Next();
}

ToolkitStatus RecordingToolkit::PaintSecondPicture(const RevealRect& rect) {
    return Record({ToolkitCall::Kind::PaintSecondPicture, rect, 0});
}

ToolkitStatus RecordingToolkit::DisableTimer() {
    ToolkitStatus status = Record({ToolkitCall::Kind::DisableTimer, {}, 0});
    // The flag is cleared only on success.
    if (status.Ok()) TimerEnabled = false;
    return status;
}

ToolkitStatus RecordingToolkit::RestoreCanvas() { return Record({ToolkitCall::Kind::RestoreCanvas, {}, 0}); }

ToolkitStatus RecordingToolkit::DeselectOption(int index) {
    return Record({ToolkitCall::Kind::DeselectOption, {}, index});
}

// canvas_ is copied from picture3_ after that member is moved in, which holds because picture3_ is
// declared before canvas_.
PixelToolkit::PixelToolkit(PixelImage basePicture, PixelImage secondPicture)
    : picture3_(std::move(basePicture)), second_(std::move(secondPicture)), canvas_(picture3_) {
    // Equal sizes let one offset address the same pixel in both images during a paint.
    if (second_.Width != picture3_.Width || second_.Height != picture3_.Height) {
        throw std::invalid_argument("the two pictures must have the same size");
    }
}

ToolkitStatus PixelToolkit::PaintSecondPicture(const RevealRect& rect) {
    ToolkitStatus status = Failures.Next();
    if (!status.Ok()) return status;
    // The conversion clips the rectangle to the picture, so a rectangle that starts at a negative
    // coordinate or runs past the edge copies only its overlap.
    const PixelRect area = RevealRectToPixels(rect, second_.Width, second_.Height);
    // A rectangle with no overlap succeeds and leaves the canvas unchanged.
    if (area.Empty()) return status;
    const auto rowBytes = std::size_t(area.Width) * sizeof(std::uint32_t);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        // Each row of the area is contiguous in memory, so it is copied with one memcpy at the
        // same offset in both images.
        const std::size_t offset = std::size_t(y) * std::size_t(second_.Width) + std::size_t(area.X);
        std::memcpy(canvas_.Pixels.data() + offset, second_.Pixels.data() + offset, rowBytes);
    }
    return status;
}

ToolkitStatus PixelToolkit::DisableTimer() {
    ToolkitStatus status = Failures.Next();
    if (status.Ok()) TimerEnabled = false;
    return status;
}

ToolkitStatus PixelToolkit::RestoreCanvas() {
    ToolkitStatus status = Failures.Next();
    // The whole base picture is assigned, discarding all painting at once.
    if (status.Ok()) canvas_ = picture3_;
    return status;
}

ToolkitStatus PixelToolkit::DeselectOption(int index) {
    ToolkitStatus status = Failures.Next();
    // Deselecting an option that is not the selected one leaves the selection as it is.
    if (status.Ok() && SelectedOption == index) SelectedOption.reset();
    return status;
}

}  // namespace tovalesk
