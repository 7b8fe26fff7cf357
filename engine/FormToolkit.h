// The toolkit operations the engine calls. The window implements them on its
// real controls; the engine's doubles record them or copy real pixels.
#pragma once

#include <string>
#include <utility>

#include "TraversalState.h"

namespace tovalesk {

// What a toolkit operation reports: success, or failure with a reason.
class [[nodiscard]] ToolkitStatus {
public:
    static ToolkitStatus Success() { return ToolkitStatus(true, {}); }
    static ToolkitStatus Failure(std::string reason) { return ToolkitStatus(false, std::move(reason)); }

    bool Ok() const { return ok_; }
    const std::string& Reason() const { return reason_; }

private:
    ToolkitStatus(bool ok, std::string reason) : ok_(ok), reason_(std::move(reason)) {}

    bool ok_;
    std::string reason_;
};

class FormToolkit {
public:
    virtual ~FormToolkit() = default;

    // Fetches the second picture afresh and copies the rectangle of it to the
    // same place on the canvas. Rectangles may start at a negative coordinate,
    // at a half twip, or run past the picture; only their overlap is drawn.
    virtual ToolkitStatus PaintSecondPicture(const RevealRect& rect) = 0;
    // Ticks come, one every interval; a timer that already runs keeps its
    // interval as it is.
    virtual ToolkitStatus EnableTimer() = 0;
    // No further ticks until the timer is enabled again.
    virtual ToolkitStatus DisableTimer() = 0;
    // Assigns the untouched base picture to the canvas, discarding all painting.
    virtual ToolkitStatus RestoreCanvas() = 0;
    // Shows option button `index` unselected without raising its click.
    virtual ToolkitStatus DeselectOption(int index) = 0;
};

}  // namespace tovalesk
