// Stand-ins for the window's controls in tests and benchmarks. The recorder
// keeps every call in order; the failure switch makes a chosen call fail, to
// show what a failure does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FormToolkit.h"

namespace tovalesk {

// Counts the calls and fails the one it was asked to.
class FailureSwitch {
public:
    // The call `count` calls from now (1 = the next one) reports failure.
    void FailCall(int count, std::string reason = "injected failure");
    ToolkitStatus Next();

private:
    std::optional<int> remaining_;
    std::string reason_;
};

struct ToolkitCall {
    enum class Kind { PaintSecondPicture, EnableTimer, DisableTimer, RestoreCanvas, DeselectOption };

    Kind What = Kind::PaintSecondPicture;
    RevealRect Rect;  // for PaintSecondPicture
    int Index = 0;    // for DeselectOption

    friend bool operator==(const ToolkitCall&, const ToolkitCall&) = default;
};

class RecordingToolkit : public FormToolkit {
public:
    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus EnableTimer() override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    // Whether the timer runs, as the calls so far have left it.
    bool TimerEnabled() const { return timerEnabled_; }

    // Every call so far, failed ones included, in order.
    std::vector<ToolkitCall> Calls;
    FailureSwitch Failures;

private:
    ToolkitStatus Record(const ToolkitCall& call);

    bool timerEnabled_ = false;
};

}  // namespace tovalesk
