// A lesson's run: a schedule of clicks and ticks played once against the
// engine, every tick that ran kept with its numbers and rectangles, and the
// canvas at any tick made again by painting the engine's rectangles of its
// traversal so far, in the engine's order. Nothing here runs a rule
// backwards, and nothing knows a toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PixelImage.h"
#include "Playback.h"
#include "Traversal.h"
#include "TraversalState.h"
#include "Twips.h"

namespace tovalesk {

// A rectangle a tick painted: as the engine gave it, in twips, and the
// pixels of it that reached the canvas (empty where none did).
struct PaintedRect {
    RevealRect Twips;
    PixelRect Pixels;
};

// One tick that ran, counted from 1.
struct TickRecord {
    int Tick = 0;
    int Mode = 0;
    std::int64_t WidthBefore = 0;
    std::int16_t HeightBefore = 0;
    std::int64_t WidthAfter = 0;  // after the advance, or the start values after a reset
    std::int16_t HeightAfter = 0;
    ContinuationTest Test;           // made with the counters before the tick
    std::vector<PaintedRect> Rects;  // in painting order
    bool Reset = false;              // the test failed: the traversal ended with this tick
};

// Where the lesson stands: before the first tick (0), after tick `Tick`, and
// for a tick that ended a traversal, whether the base picture is back yet.
struct LessonPosition {
    int Tick = 0;
    bool Restored = false;
    friend bool operator==(const LessonPosition&, const LessonPosition&) = default;
};

class LessonRun {
public:
    // Plays `steps` over the two pictures (of one size), as the window would.
    LessonRun(std::vector<Step> steps, PixelImage base, PixelImage second);

    const std::vector<Step>& Steps() const { return steps_; }
    // The last tick that ran: the finishing tick of a schedule that ends with "run".
    int LastTick() const { return int(ticks_.size()); }
    const TickRecord& Record(int tick) const { return ticks_.at(std::size_t(tick - 1)); }
    // The run-time error that ended the schedule early, if one did.
    const std::optional<std::string>& Error() const { return error_; }

    // The counters before the first tick.
    std::int64_t StartWidth() const { return StartRevealWidth; }
    std::int16_t StartHeight() const { return StartRevealHeight; }

    // The positions in order: 0, 1, ..., and after a tick that ended a
    // traversal, that tick again with the base picture back.
    LessonPosition Next(LessonPosition at) const;
    LessonPosition Previous(LessonPosition at) const;
    LessonPosition Last() const;

    // The canvas at a position, painted again from the start of its
    // traversal: its cost is one traversal's at most, wherever the position
    // lies in the schedule. At a tick that ended a traversal and is not yet
    // restored, it is what that tick painted before the base picture came
    // back.
    PixelImage CanvasAt(LessonPosition at) const;

    const PixelImage& Base() const { return base_; }

private:
    std::vector<Step> steps_;
    PixelImage base_;
    PixelImage second_;
    std::vector<TickRecord> ticks_;
    std::optional<std::string> error_;
};

}  // namespace tovalesk
