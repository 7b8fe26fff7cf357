// Helpers shared by the engine's tests: rectangles written as the tables
// write them, and a traversal played tick by tick against the recorder.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "Layout.h"
#include "PixelToolkit.h"
#include "RecordingToolkit.h"
#include "Traversal.h"

namespace tovalesk {

// The design's pictures, in pixels.
inline const PictureSize Picture = DesignPictureSize();

inline constexpr float StoredSourceWidth = 4170.0F;
inline constexpr float StoredSourceHeight = 3135.0F;

// A vertical strip row: (0, top, full, height).
inline RevealRect Band(float top, std::int16_t height) { return {0.0F, top, std::nullopt, height}; }
// A horizontal strip row: (left, 0, width, full).
inline RevealRect Column(float left, std::int64_t width) { return {left, 0.0F, width, std::nullopt}; }
// A corner or centre row: (left, top, width, height).
inline RevealRect Box(float left, float top, std::int64_t width, std::int16_t height) {
    return {left, top, width, height};
}

inline std::ostream& operator<<(std::ostream& out, const RevealRect& rect) {
    out << '(' << rect.Left << ", " << rect.Top << ", ";
    if (rect.Width)
        out << *rect.Width;
    else
        out << "full";
    out << ", ";
    if (rect.Height)
        out << *rect.Height;
    else
        out << "full";
    return out << ')';
}

inline TraversalState IdleState(float sourceWidth = StoredSourceWidth, float sourceHeight = StoredSourceHeight) {
    TraversalState state;
    state.SourceWidth = sourceWidth;
    state.SourceHeight = sourceHeight;
    return state;
}

// Option button `index` clicked.
inline void Click(TraversalState& state, FormToolkit& toolkit, int index) {
    SelectTraversalMode(state, toolkit, index);
}

// The calls of one tick.
inline std::vector<ToolkitCall> Tick(TraversalState& state, RecordingToolkit& toolkit) {
    const std::size_t first = toolkit.Calls.size();
    TraversalStep(state, toolkit);
    return {toolkit.Calls.begin() + std::ptrdiff_t(first), toolkit.Calls.end()};
}

inline std::vector<RevealRect> Paints(const std::vector<ToolkitCall>& calls) {
    std::vector<RevealRect> rects;
    for (const ToolkitCall& call : calls) {
        if (call.What == ToolkitCall::Kind::PaintSecondPicture) rects.push_back(call.Rect);
    }
    return rects;
}

// Every tick of a run until the timer goes off, at most `limit` ticks.
inline std::vector<std::vector<ToolkitCall>> RunToEnd(TraversalState& state, RecordingToolkit& toolkit,
                                                      int limit = 10000) {
    std::vector<std::vector<ToolkitCall>> ticks;
    while (toolkit.TimerEnabled() && int(ticks.size()) < limit) ticks.push_back(Tick(state, toolkit));
    return ticks;
}

// The calls that end a traversal, in their order.
inline std::vector<ToolkitCall> ResetCalls() {
    std::vector<ToolkitCall> calls{{ToolkitCall::Kind::DisableTimer, {}, 0}, {ToolkitCall::Kind::RestoreCanvas, {}, 0}};
    for (int index = 0; index <= 10; ++index) calls.push_back({ToolkitCall::Kind::DeselectOption, {}, index});
    return calls;
}

}  // namespace tovalesk
