// The step cycle shared by all eleven modes.
#include "Traversal.h"

#include <cassert>
#include <limits>
#include <string>

#include "Modes.h"
#include "Numeric.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

constexpr std::int16_t VerticalStep = 50;
constexpr std::int16_t WidthStep = 100;
// A test build may set another step, to show what a failing floating-point
// status does to a tick.
#ifndef TOVALESK_DIAGONAL_HEIGHT_STEP
#define TOVALESK_DIAGONAL_HEIGHT_STEP 75.0
#endif
constexpr double DiagonalHeightStep = TOVALESK_DIAGONAL_HEIGHT_STEP;

// The message is only put together when a call has failed: the reset runs
// on the tick path.
void Require(const ToolkitStatus& status, const char* operation, int index = -1) {
    if (status.Ok()) return;
    std::string what = operation;
    if (index >= 0) what.replace(what.find('#'), 1, std::to_string(index));
    throw RuntimeError(RuntimeErrorKind::ToolkitCall, what + " failed: " + status.Reason(), {what, status.Reason()});
}

// Halves stay fractional: the midline may fall on a half twip (3135 / 2 = 1567.5).
float Place(Anchor anchor, float extent, float size) {
    switch (anchor) {
        case Anchor::Origin: return 0.0F;
        case Anchor::FarEdge: return extent - size;
        case Anchor::Middle: return extent / 2.0F;
        case Anchor::BeforeMiddle: return extent / 2.0F - size;
    }
    assert(false && "every anchor is handled above");
    return 0.0F;
}

RevealRect RectOf(ModeFamily family, Placement placement, const TraversalState& state) {
    const auto width = static_cast<float>(state.RevealWidth.Value());
    const auto height = static_cast<float>(state.RevealHeight);
    RevealRect rect;
    if (family != ModeFamily::Vertical) {
        rect.Width = state.RevealWidth.Value();
        rect.Left = Place(placement.Left, state.SourceWidth, width);
    }
    if (family != ModeFamily::Horizontal) {
        rect.Height = state.RevealHeight;
        rect.Top = Place(placement.Top, state.SourceHeight, height);
    }
    return rect;
}

// Strict comparisons of a counter with a single-precision bound, made exactly.
bool Below(std::int64_t counter, float bound) { return static_cast<double>(counter) < static_cast<double>(bound); }

ContinuationTest TestFamily(ModeFamily family, const TraversalState& state) {
    const ContinuationRule& rule = ContinuationRules[static_cast<std::size_t>(family)];
    ContinuationTest test;
    test.Count = rule.Count;
    for (std::size_t i = 0; i < rule.Count; ++i) {
        const BoundRule& bound = rule.Bounds[i];
        const bool width = bound.Of == Counter::RevealWidth;
        Comparison& comparison = test.Comparisons[i];
        comparison.Of = bound.Of;
        comparison.Value = width ? state.RevealWidth.Value() : std::int64_t{state.RevealHeight};
        comparison.Addend = bound.Addend;
        comparison.Extent = width ? state.SourceWidth : state.SourceHeight;
        comparison.Divisor = bound.Divisor;
        comparison.Bound = bound.Addend + comparison.Extent / bound.Divisor;
        comparison.Holds = Below(comparison.Value, comparison.Bound);
        // Every comparison is made; the results are joined afterwards.
        test.GoesOn = test.GoesOn || comparison.Holds;
    }
    return test;
}

void Advance(ModeFamily family, TraversalState& state) {
    switch (family) {
        case ModeFamily::Vertical:
            // The old height stays when the sum does not fit.
            state.RevealHeight = AddInteger16(state.RevealHeight, VerticalStep);
            return;
        case ModeFamily::Horizontal: state.RevealWidth = state.RevealWidth.Plus(WidthStep); return;
        case ModeFamily::Corners:
        case ModeFamily::Centre:
            // The width is counted first; a failing height leaves it counted.
            state.RevealWidth = state.RevealWidth.Plus(WidthStep);
            state.RevealHeight = ToInteger16(AddDoubleChecked(state.RevealHeight, DiagonalHeightStep));
            return;
    }
}

}  // namespace

ContinuationTest TestContinuation(const TraversalState& state) {
    if (!IsTraversalMode(state.TraversalMode)) return {};
    return TestFamily(ModeRules[state.TraversalMode].Family, state);
}

void SelectTraversalMode(TraversalState& state, FormToolkit& toolkit, int index) {
    assert(index >= std::numeric_limits<std::int16_t>::min() && index <= std::numeric_limits<std::int16_t>::max() &&
           "the mode is a 16-bit integer");
    state.TraversalMode = static_cast<std::int16_t>(index);
    Require(toolkit.EnableTimer(), "Timer1.Enabled = True");
}

void TraversalStep(TraversalState& state, FormToolkit& toolkit) {
    const int mode = state.TraversalMode;
    if (!IsTraversalMode(mode)) return;
    const ModeRule& rule = ModeRules[mode];
    for (std::size_t i = 0; i < rule.RectCount; ++i) {
        Require(toolkit.PaintSecondPicture(RectOf(rule.Family, rule.Rects[i], state)), "PaintPicture");
    }
    if (TestFamily(rule.Family, state).GoesOn) {
        Advance(rule.Family, state);
    } else {
        ResetTraversal(state, toolkit);
    }
}

void ResetTraversal(TraversalState& state, FormToolkit& toolkit) {
    state.RevealWidth = WholeNumber(StartRevealWidth);
    state.RevealHeight = StartRevealHeight;
    Require(toolkit.DisableTimer(), "Timer1.Enabled = False");
    Require(toolkit.RestoreCanvas(), "Picture1.Picture = Picture3.Picture");
    for (int index = 0; index < ModeCount; ++index) {
        Require(toolkit.DeselectOption(index), "Option1(#).Value = False", index);
    }
}

}  // namespace tovalesk
