// Every mode played from the idle state with the stored sizes: the number of
// ticks, the counters tick by tick, the rectangles of the first and the
// finishing tick, and what the reset leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace tovalesk {
namespace {

// How the rectangles grow from tick k = 1 on.
enum class Growth { Vertical, Horizontal, Diagonal };

// One row of the table below: the option index clicked, how its rectangles grow, how many ticks
// run until the timer stops, and the rectangles of the first and the finishing tick. The size of
// First also fixes how many rectangles every tick of the mode paints.
struct ModeCase {
    std::string Name;
    int Mode;
    Growth Grows;
    int Ticks;
    std::vector<RevealRect> First;
    std::vector<RevealRect> Finishing;
};

// Vertical strips keep a full width; every other mode widens by 100 per tick, so tick 22 of a
// horizontal mode paints 2200 and tick 43 of a corner mode 4300.
std::optional<std::int64_t> WidthOnTick(Growth growth, int k) {
    if (growth == Growth::Vertical) return std::nullopt;
    return 100 * k;
}

// Horizontal strips keep a full height. Vertical strips grow 50 per tick, so tick 33 gives 1650;
// diagonal boxes start at 50 and grow 75 per tick, so tick 22 gives 1625 and tick 43 gives 3200,
// all within 16 bits.
std::optional<std::int16_t> HeightOnTick(Growth growth, int k) {
    if (growth == Growth::Horizontal) return std::nullopt;
    return std::int16_t(growth == Growth::Vertical ? 50 * k : 75 * k - 25);
}

class ModeRun : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeRun, PaintsItsRectanglesAndEndsIdle) {
    const ModeCase& c = GetParam();
    TraversalState state = IdleState();
    state.TraversalMode = 5;  // whatever was chosen before
    RecordingToolkit toolkit;
    Click(state, toolkit, c.Mode);

    const auto ticks = RunToEnd(state, toolkit);

    // Stops the test on a wrong count, so that front, back and the indexing below never read past
    // the end of ticks.
    ASSERT_EQ(int(ticks.size()), c.Ticks);
    EXPECT_EQ(Paints(ticks.front()), c.First);
    EXPECT_EQ(Paints(ticks.back()), c.Finishing);
    // Tick k paints rectangles of the sizes WidthOnTick and HeightOnTick give for k, the finishing
    // tick included.
    for (int k = 1; k <= c.Ticks; ++k) {
        const auto rects = Paints(ticks[std::size_t(k - 1)]);
        ASSERT_EQ(rects.size(), c.First.size()) << "tick " << k;
        for (const RevealRect& rect : rects) {
            EXPECT_EQ(rect.Width, WidthOnTick(c.Grows, k)) << "tick " << k;
            EXPECT_EQ(rect.Height, HeightOnTick(c.Grows, k)) << "tick " << k;
        }
        // Only the finishing tick does more than paint.
        EXPECT_EQ(ticks[std::size_t(k - 1)].size(), rects.size() + (k == c.Ticks ? ResetCalls().size() : 0));
    }
    // The finishing tick paints first and then makes the reset calls: timer off, canvas restored,
    // options 0 to 10 deselected, 13 calls in all.
    const std::vector<ToolkitCall>& finishing = ticks.back();
    const std::vector<ToolkitCall> afterPaints(finishing.begin() + std::ptrdiff_t(c.Finishing.size()), finishing.end());
    EXPECT_EQ(afterPaints, ResetCalls());

    // The reset puts the counters back at the sizes of a first tick, 100 held in 16 bits and 50,
    // and keeps the clicked mode and both source sizes.
    EXPECT_EQ(state.RevealWidth, WholeNumber(100));
    EXPECT_EQ(state.RevealWidth.Bits(), 16);
    EXPECT_EQ(state.RevealHeight, 50);
    EXPECT_EQ(state.TraversalMode, c.Mode);
    EXPECT_EQ(state.SourceWidth, StoredSourceWidth);
    EXPECT_EQ(state.SourceHeight, StoredSourceHeight);
    EXPECT_FALSE(toolkit.TimerEnabled());
}

// A second click after the reset must run the same ticks as a click from the idle state, reset
// calls included.
TEST_P(ModeRun, SameButtonAgainReplaysTheSameTraversal) {
    const ModeCase& c = GetParam();
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, c.Mode);
    const auto firstRun = RunToEnd(state, toolkit);
    Click(state, toolkit, c.Mode);
    EXPECT_EQ(RunToEnd(state, toolkit), firstRun);
}

// clang-format off
const ModeCase ModeCases[] = {
    {"VerticalCentre", 0, Growth::Vertical, 33,
     {Band(0, 50), Band(3085, 50)},
     {Band(0, 1650), Band(1485, 1650)}},
    {"CentreVertical", 1, Growth::Vertical, 33,
     {Band(1567.5F, 50), Band(1517.5F, 50)},
     {Band(1567.5F, 1650), Band(-82.5F, 1650)}},
    {"VerticalTwo", 2, Growth::Vertical, 33,
     {Band(3085, 50), Band(1517.5F, 50)},
     {Band(1485, 1650), Band(-82.5F, 1650)}},
    {"HorizontalCentre", 3, Growth::Horizontal, 22,
     {Column(0, 100), Column(4070, 100)},
     {Column(0, 2200), Column(1970, 2200)}},
    {"CentreHorizontal", 4, Growth::Horizontal, 22,
     {Column(2085, 100), Column(1985, 100)},
     {Column(2085, 2200), Column(-115, 2200)}},
    {"HorizontalTwo", 5, Growth::Horizontal, 22,
     {Column(4070, 100), Column(1985, 100)},
     {Column(1970, 2200), Column(-115, 2200)}},
    {"DiagonalBottomLeftTopRight", 6, Growth::Diagonal, 43,
     {Box(0, 3085, 100, 50), Box(4070, 0, 100, 50)},
     {Box(0, -65, 4300, 3200), Box(-130, 0, 4300, 3200)}},
    {"DiagonalTopLeftBottomRight", 7, Growth::Diagonal, 43,
     {Box(0, 0, 100, 50), Box(4070, 3085, 100, 50)},
     {Box(0, 0, 4300, 3200), Box(-130, -65, 4300, 3200)}},
    {"DiagonalTowardsCentre", 8, Growth::Diagonal, 22,
     {Box(0, 3085, 100, 50), Box(4070, 3085, 100, 50), Box(0, 0, 100, 50), Box(4070, 0, 100, 50)},
     {Box(0, 1510, 2200, 1625), Box(1970, 1510, 2200, 1625), Box(0, 0, 2200, 1625), Box(1970, 0, 2200, 1625)}},
    {"DiagonalFromCentre", 9, Growth::Diagonal, 22,
     {Box(1985, 1567.5F, 100, 50), Box(2085, 1567.5F, 100, 50), Box(1985, 1517.5F, 100, 50),
      Box(2085, 1517.5F, 100, 50)},
     {Box(-115, 1567.5F, 2200, 1625), Box(2085, 1567.5F, 2200, 1625), Box(-115, -57.5F, 2200, 1625),
      Box(2085, -57.5F, 2200, 1625)}},
    {"DiagonalMixed", 10, Growth::Diagonal, 22,
     {Box(0, 3085, 100, 50), Box(2085, 1567.5F, 100, 50), Box(1985, 1517.5F, 100, 50), Box(4070, 0, 100, 50)},
     {Box(0, 1510, 2200, 1625), Box(2085, 1567.5F, 2200, 1625), Box(-115, -57.5F, 2200, 1625),
      Box(1970, 0, 2200, 1625)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryMode, ModeRun, testing::ValuesIn(ModeCases),
                         [](const auto& row) { return row.param.Name; });

// After 41 ticks the width already exceeds the source width 4170 while the height 3125 is still
// under 3135, so the traversal does not end; the tops and lefts follow from the source size, 3135
// - 3125 = 10 and 4170 - 4200 = -30.
TEST(ModeRun, CornerModesGoOnWhileOnlyTheHeightIsShort) {
    // Tick 42 of mode 6 paints (0, 10) and (-30, 0) at 4200 x 3125 and goes on.
    TraversalState state = IdleState();
    RecordingToolkit toolkit;
    Click(state, toolkit, 6);
    // Ticks 1 to 41 only move the counters; their calls are not checked.
    for (int k = 1; k < 42; ++k) Tick(state, toolkit);
    EXPECT_EQ(Paints(Tick(state, toolkit)), (std::vector{Box(0, 10, 4200, 3125), Box(-30, 0, 4200, 3125)}));
    EXPECT_TRUE(toolkit.TimerEnabled());
    // Tick 42 painted at 4200 x 3125 and then advanced the counters to what tick 43 will paint:
    // 100 x 43 and 75 x 43 - 25.
    EXPECT_EQ(state.RevealWidth.Value(), 4300);
    EXPECT_EQ(state.RevealHeight, 3200);
}

}  // namespace
}  // namespace tovalesk
