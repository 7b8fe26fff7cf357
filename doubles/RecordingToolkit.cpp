// The recording stand-in and the failure switch.
#include "RecordingToolkit.h"

#include <stdexcept>
#include <utility>

namespace tovalesk {

// A count below 1 is rejected, since the switch only looks ahead. A new call replaces any failure
// still pending, with its count and reason.
void FailureSwitch::FailCall(int count, std::string reason) {
    if (count < 1) throw std::invalid_argument("FailCall counts from 1, the next call");
    remaining_ = count;
    reason_ = std::move(reason);
}

// Only an armed switch counts down, and the call that brings it to zero fails and disarms it, so
// each FailCall fails one call. With FailCall(2), the next call gives 1 and succeeds, and the one
// after gives 0 and fails.
ToolkitStatus FailureSwitch::Next() {
    if (remaining_ && --*remaining_ == 0) {
        remaining_.reset();
        return ToolkitStatus::Failure(reason_);
    }
    return ToolkitStatus::Success();
}

// The call is stored before the switch is asked, so failed calls appear in Calls as well.
ToolkitStatus RecordingToolkit::Record(const ToolkitCall& call) {
    Calls.push_back(call);
    return Failures.Next();
}

ToolkitStatus RecordingToolkit::PaintSecondPicture(const RevealRect& rect) {
    return Record({ToolkitCall::Kind::PaintSecondPicture, rect, 0});
}

ToolkitStatus RecordingToolkit::EnableTimer() {
    ToolkitStatus status = Record({ToolkitCall::Kind::EnableTimer, {}, 0});
    // The flag changes only on success, matching a toolkit that does nothing when it fails.
    if (status.Ok()) timerEnabled_ = true;
    return status;
}

ToolkitStatus RecordingToolkit::DisableTimer() {
    ToolkitStatus status = Record({ToolkitCall::Kind::DisableTimer, {}, 0});
    if (status.Ok()) timerEnabled_ = false;
    return status;
}

ToolkitStatus RecordingToolkit::RestoreCanvas() { return Record({ToolkitCall::Kind::RestoreCanvas, {}, 0}); }

ToolkitStatus RecordingToolkit::DeselectOption(int index) {
    return Record({ToolkitCall::Kind::DeselectOption, {}, index});
}

}  // namespace tovalesk
