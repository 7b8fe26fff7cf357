// The step cycle: a click that selects a mode, one tick of the selected mode,
// and the end of a traversal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "FormToolkit.h"
#include "Modes.h"
#include "TraversalState.h"

namespace tovalesk {

// One comparison of a continuation test, with the numbers it was made with.
struct Comparison {
    Counter Of = Counter::RevealWidth;
    std::int64_t Value = 0;  // the counter
    float Addend = 0.0F;
    float Extent = 0.0F;  // SourceWidth or SourceHeight
    float Divisor = 1.0F;
    float Bound = 0.0F;  // Addend + Extent / Divisor, in single precision
    bool Holds = false;  // Value < Bound, compared exactly
};

// The continuation test of the selected mode for the counters as they are:
// its comparisons, and whether the traversal goes on (any one holds). A mode
// outside 0 to 10 has no test: no comparisons, and it does not go on.
struct ContinuationTest {
    std::array<Comparison, 2> Comparisons{};
    std::size_t Count = 0;
    bool GoesOn = false;
};
ContinuationTest TestContinuation(const TraversalState& state);

// What a click on option button `index` does: the mode becomes the button's
// index and the timer runs. The counters stay as they are, so a click in the
// middle of a traversal carries it on in the new mode from where it is.
// `index` must fit in 16 bits. Raises RuntimeError if the timer fails.
void SelectTraversalMode(TraversalState& state, FormToolkit& toolkit, int index);

// One timer tick: paints the mode's rectangles in their order, tests the
// unchanged counters, then advances them or ends the traversal. A mode outside
// 0 to 10 does nothing at all. Raises RuntimeError and never catches one:
// what was painted and counted before the failure stays.
void TraversalStep(TraversalState& state, FormToolkit& toolkit);

// Ends a traversal: counters back to their start values, the timer off, the
// base picture on the canvas and every option button deselected, 0 to 10.
void ResetTraversal(TraversalState& state, FormToolkit& toolkit);

}  // namespace tovalesk
