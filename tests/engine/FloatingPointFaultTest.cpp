// Linked with the test build of the engine whose diagonal height step is a
// signalling NaN: the floating-point status check of the advance fails.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

TEST(FloatingPointFault, EndsTheTickAfterPaintingAndCountingTheWidth) {
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 6);
    const std::size_t before = toolkit.Calls.size();
    try {
        TraversalStep(state, toolkit);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Kind(), RuntimeErrorKind::FloatingPoint) << error.what();
    }
    // Both rectangles were painted and the width counted before the height failed.
    EXPECT_EQ(Paints(toolkit.Calls), (std::vector{Box(0, 3085, 100, 50), Box(4070, 0, 100, 50)}));
    EXPECT_EQ(toolkit.Calls.size() - before, 2U);
    EXPECT_EQ(state.RevealWidth.Value(), 200);
    EXPECT_EQ(state.RevealHeight, 50);
    EXPECT_TRUE(toolkit.TimerEnabled());
}

TEST(FloatingPointFault, StripModesDoNotUseTheDiagonalStep) {
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 0);
    EXPECT_EQ(RunToEnd(state, toolkit).size(), 33U);
}

}  // namespace
}  // namespace tovalesk
