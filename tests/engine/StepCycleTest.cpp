// The step cycle around the modes: modes that do nothing, switching modes
// mid-traversal, the numeric model of the counters, and run-time errors.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "Numeric.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

// Options outside 0 to 10, for which the traversal step paints nothing.
class ModeOutOfRange : public testing::TestWithParam<int> {};

// Counters set away from their first-tick values show that neither the click nor the ticks touch
// them; the click still turns the timer on, so an unknown mode keeps ticking with no calls.
TEST_P(ModeOutOfRange, TickDoesNothingAndTheTimerKeepsTicking) {
    TraversalState state = IdleState();
    state.RevealWidth = WholeNumber(700);
    state.RevealHeight = 350;
    RecordingToolkit toolkit;
    Click(state, toolkit, GetParam());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Tick(state, toolkit).empty());
    EXPECT_EQ(state.RevealWidth, WholeNumber(700));
    EXPECT_EQ(state.RevealHeight, 350);
    EXPECT_EQ(state.TraversalMode, GetParam());
    EXPECT_TRUE(toolkit.TimerEnabled());
}

// Values just past both ends of the option range and the two ends of 16 bits; test names cannot
// hold a minus sign, so -1 becomes Minus1.
INSTANTIATE_TEST_SUITE_P(Modes, ModeOutOfRange, testing::Values(11, -1, 32767, -32768), [](const auto& row) {
    return row.param < 0 ? "Minus" + std::to_string(-row.param) : "Plus" + std::to_string(row.param);
});

// Fifteen ticks of mode 0 leave the height the sixteenth tick would paint, 50 x 16 = 800. Mode 0
// never moves the width, so mode 3 starts its columns at 100 as from idle.
TEST(ModeSwitch, HorizontalModeChosenMidVerticalKeepsTheHeight) {
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 0);
    for (int k = 0; k < 15; ++k) Tick(state, toolkit);
    ASSERT_EQ(state.RevealHeight, 800);

    Click(state, toolkit, 3);
    EXPECT_EQ(Paints(Tick(state, toolkit)), (std::vector{Column(0, 100), Column(4070, 100)}));
    int ticks = 1;
    // Mode 3 still takes the same 22 ticks as from idle, never touching the height, and only its
    // reset brings the height back to 50.
    while (toolkit.TimerEnabled()) {
        // The height stays at 800 until mode 3 finishes.
        EXPECT_EQ(state.RevealHeight, 800);
        Tick(state, toolkit);
        ++ticks;
    }
    EXPECT_EQ(ticks, 22);
    EXPECT_EQ(state.RevealHeight, 50);
    EXPECT_EQ(state.TraversalMode, 3);
}

// Twenty-one ticks of mode 6 leave 2200 and 1625, the sizes of the finishing tick of mode 8, so
// after the switch the first tick of mode 8 is already its last.
TEST(ModeSwitch, CentreModeChosenPastItsBoundsPaintsOnceAndResets) {
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 6);
    for (int k = 0; k < 21; ++k) Tick(state, toolkit);
    ASSERT_EQ(state.RevealWidth.Value(), 2200);
    ASSERT_EQ(state.RevealHeight, 1625);

    Click(state, toolkit, 8);
    const auto calls = Tick(state, toolkit);
    EXPECT_EQ(Paints(calls), (std::vector{Box(0, 1510, 2200, 1625), Box(1970, 1510, 2200, 1625), Box(0, 0, 2200, 1625),
                                          Box(1970, 0, 2200, 1625)}));
    // The four paints come first, then the same reset calls as any finishing tick.
    EXPECT_EQ(std::vector(calls.begin() + 4, calls.end()), ResetCalls());
    EXPECT_FALSE(toolkit.TimerEnabled());
}

// Clicking the running mode before each tick must not reset the counters; Tick keeps only the
// calls of the step, so the clicks' own calls stay out of the comparison.
TEST(ModeSwitch, SelectingTheRunningModeAgainChangesNothing) {
    TraversalState plain = IdleState();
    RecordingToolkit plainToolkit;
    Click(plain, plainToolkit, 9);
    const auto expected = RunToEnd(plain, plainToolkit);

    TraversalState clicked = IdleState();
    RecordingToolkit clickedToolkit;
    Click(clicked, clickedToolkit, 9);
    std::vector<std::vector<ToolkitCall>> ticks;
    while (clickedToolkit.TimerEnabled()) {
        Click(clicked, clickedToolkit, 9);
        ticks.push_back(Tick(clicked, clickedToolkit));
    }
    EXPECT_EQ(ticks, expected);
}

// Plus moves a value to 32 and then 64 bits when a sum leaves the range it holds, and does not
// narrow back: -32868 + 100 = -32768 would fit 16 bits yet stays in 32.
TEST(WholeNumber, WidensInsteadOfFailing) {
    struct Row {
        std::int64_t Start;
        int StartBits;
        std::int64_t Sum;
        int Bits;
    };
    for (const Row& row : {Row{100, 16, 200, 16}, Row{32667, 16, 32767, 16}, Row{32700, 16, 32800, 32},
                           Row{-32868, 32, -32768, 32}, Row{2147483600, 32, 2147483700, 64}}) {
        WholeNumber value(0);
        while (value.Value() != row.Start) {  // reach the start by additions, as the engine does
            // Steps are clamped to 30000 either way so each fits the 16-bit operand of Plus;
            // -32868 is reached as -30000 then -2868, widening on the second step.
            const auto step = std::clamp<std::int64_t>(row.Start - value.Value(), -30000, 30000);
            value = value.Plus(std::int16_t(step));
        }
        ASSERT_EQ(value.Bits(), row.StartBits) << row.Start;
        const WholeNumber sum = value.Plus(100);
        EXPECT_EQ(sum.Value(), row.Sum);
        EXPECT_EQ(sum.Bits(), row.Bits) << row.Start;
    }
}

// Sums that land exactly on a 16-bit end pass; 3125 + 75 is the diagonal height step from tick 42
// to tick 43.
TEST(Numeric, CheckedArithmetic) {
    EXPECT_EQ(AddInteger16(32717, 50), 32767);
    EXPECT_EQ(AddInteger16(-32768, 0), -32768);
    EXPECT_EQ(AddDoubleChecked(3125, 75.0), 3200.0);
    EXPECT_EQ(ToInteger16(32767.0), 32767);
    EXPECT_EQ(ToInteger16(-32768.0), -32768);
    EXPECT_EQ(ToInteger16(2.5), 2);  // halves to even
}

TEST(Numeric, ErrorsInsteadOfWrongValues) {
    struct Row {
        const char* Name;
        RuntimeErrorKind Kind;
        void (*Operation)();
    };
    // Captureless lambdas convert to the plain function pointer of Row. Range faults of 16-bit
    // values, a NaN turned to 16 bits included, report Overflow; faults of the double addition
    // report FloatingPoint.
    const auto rows = std::to_array<Row>({
        {"16-bit sum above the range", RuntimeErrorKind::Overflow, [] { (void)AddInteger16(32718, 50); }},
        {"16-bit sum below the range", RuntimeErrorKind::Overflow, [] { (void)AddInteger16(-32768, -1); }},
        {"double overflow", RuntimeErrorKind::FloatingPoint, [] { (void)AddDoubleChecked(DBL_MAX, DBL_MAX); }},
        {"invalid double operation", RuntimeErrorKind::FloatingPoint,
         [] {
             constexpr double infinity = std::numeric_limits<double>::infinity();
             (void)AddDoubleChecked(infinity, -infinity);
         }},
        {"double above 16 bits", RuntimeErrorKind::Overflow, [] { (void)ToInteger16(32768.0); }},
        {"double below 16 bits", RuntimeErrorKind::Overflow, [] { (void)ToInteger16(-32769.0); }},
        {"not a number", RuntimeErrorKind::Overflow, [] { (void)ToInteger16(std::nan("")); }},
    });
    // ADD_FAILURE records a missing error and lets the remaining rows run, where FAIL would leave
    // the test at the first such row.
    for (const Row& row : rows) {
        try {
            row.Operation();
            ADD_FAILURE() << row.Name << ": no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Kind(), row.Kind) << row.Name;
            EXPECT_FALSE(std::string(error.what()).empty()) << row.Name;
        }
    }
}

// With this height mode 0 has not finished when the height reaches 32750; adding 50 gives 32800,
// above 32767, so the step throws and makes no reset calls.
TEST(RuntimeErrors, VerticalOverflowKeepsTheHeightAndThePaintedStrips) {
    // A source 70000 twips high lets a vertical mode go on past 16 bits.
    TraversalState state = IdleState(StoredSourceWidth, 70000.0F);
    RecordingToolkit toolkit;
    Click(state, toolkit, 0);
    int ticks = 0;
    try {
        while (toolkit.TimerEnabled()) {
            TraversalStep(state, toolkit);
            ++ticks;
        }
        FAIL() << "the height never overflowed";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Kind(), RuntimeErrorKind::Overflow);
    }
    EXPECT_EQ(ticks, 654);  // the 655th tick fails
    EXPECT_EQ(state.RevealHeight, 32750);
    EXPECT_TRUE(toolkit.TimerEnabled());
    ASSERT_GE(toolkit.Calls.size(), 2U);
    // The failing tick painted both bands at 32750 before advancing; the lower band's top is 70000
    // - 32750 = 37250.
    const std::vector lastTwo(toolkit.Calls.end() - 2, toolkit.Calls.end());
    EXPECT_EQ(Paints(lastTwo), (std::vector{Band(0, 32750), Band(37250, 32750)}));
}

// Within one diagonal step the width is counted before the height: 60100 + 100 = 60200 is stored,
// then 32750 + 75 = 32825 overflows 16 bits and the height keeps its old value.
TEST(RuntimeErrors, DiagonalOverflowKeepsTheWidthItAlreadyCounted) {
    TraversalState state = IdleState(1.0e6F, 1.0e6F);
    RecordingToolkit toolkit;
    Click(state, toolkit, 6);
    state.RevealWidth = WholeNumber(100).Plus(30000).Plus(30000);  // 60100, held in 32 bits
    state.RevealHeight = 32750;
    EXPECT_THROW(TraversalStep(state, toolkit), RuntimeError);
    EXPECT_EQ(state.RevealWidth.Value(), 60200);
    EXPECT_EQ(state.RevealHeight, 32750);
    EXPECT_EQ(Paints(toolkit.Calls).size(), 2U);
}

// 400 ticks take the width to 100 + 400 x 100 = 40100, past 32767, which WholeNumber holds in 32
// bits instead of failing; the next tick's right column starts at the source width less that
// width.
TEST(RuntimeErrors, HorizontalAdvanceWidensPastSixteenBits) {
    TraversalState state = IdleState(1.0e6F, StoredSourceHeight);
    RecordingToolkit toolkit;
    Click(state, toolkit, 3);
    for (int k = 0; k < 400; ++k) TraversalStep(state, toolkit);
    EXPECT_EQ(state.RevealWidth.Value(), 40100);
    EXPECT_EQ(state.RevealWidth.Bits(), 32);
    EXPECT_EQ(Paints(Tick(state, toolkit)).back(), Column(1.0e6F - 40100, 40100));
}

// FailCall(1) fails the first toolkit call made after it, here the EnableTimer of the click. The
// failed call is still recorded, and the error text names it as Timer1.Enabled = True with the
// given reason.
TEST(RuntimeErrors, ClickWhoseTimerDoesNotStartIsAnError) {
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    toolkit.Failures.FailCall(1, "no timer left");
    try {
        Click(state, toolkit, 4);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Kind(), RuntimeErrorKind::ToolkitCall);
        EXPECT_NE(std::string(error.what()).find("Timer1.Enabled = True failed: no timer left"), std::string::npos)
            << error.what();
    }
    // The mode was taken before the timer failed, and the timer stays off.
    EXPECT_EQ(state.TraversalMode, 4);
    EXPECT_FALSE(toolkit.TimerEnabled());
    EXPECT_EQ(toolkit.Calls, (std::vector{ToolkitCall{ToolkitCall::Kind::EnableTimer, {}, 0}}));
}

// One failing call of mode 0's finishing tick, whose calls run: two paints, DisableTimer,
// RestoreCanvas, then DeselectOption 0 to 10. CallsMade equals FailingCall because the failing
// call is recorded and nothing after it is attempted.
struct FailureCase {
    std::string Name;
    int FailingCall;  // counted from the first call of the finishing tick of mode 0
    std::string Operation;
    std::size_t CallsMade;
    bool CountersReset;
    bool TimerEnabledAfter;
};

class ToolkitFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ToolkitFailure, BecomesAnErrorAtOnce) {
    const FailureCase& c = GetParam();
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 0);
    // Thirty-two ticks leave the height at 1650, so the next step is mode 0's finishing tick.
    for (int k = 0; k < 32; ++k) Tick(state, toolkit);
    const std::size_t before = toolkit.Calls.size();
    toolkit.Failures.FailCall(c.FailingCall, "device lost");

    try {
        TraversalStep(state, toolkit);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Kind(), RuntimeErrorKind::ToolkitCall);
        EXPECT_NE(std::string(error.what()).find(c.Operation), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("device lost"), std::string::npos) << error.what();
    }
    // Nothing after the failing call is attempted; what came before stays.
    EXPECT_EQ(toolkit.Calls.size() - before, c.CallsMade);
    // The counters are reset before the timer is disabled: a failing DisableTimer already finds
    // them at 50 but leaves the timer on, while a failing paint leaves 1650.
    EXPECT_EQ(state.RevealHeight, c.CountersReset ? 50 : 1650);
    EXPECT_EQ(toolkit.TimerEnabled(), c.TimerEnabledAfter);
}

INSTANTIATE_TEST_SUITE_P(EveryCallOfTheFinishingTick, ToolkitFailure,
                         testing::Values(FailureCase{"FirstPaint", 1, "PaintPicture", 1, false, true},
                                         FailureCase{"SecondPaint", 2, "PaintPicture", 2, false, true},
                                         FailureCase{"DisableTimer", 3, "Timer1.Enabled", 3, true, true},
                                         FailureCase{"RestoreCanvas", 4, "Picture1.Picture", 4, true, false},
                                         FailureCase{"DeselectSixth", 10, "Option1(5)", 10, true, false}),
                         [](const auto& row) { return row.param.Name; });

}  // namespace
}  // namespace tovalesk
