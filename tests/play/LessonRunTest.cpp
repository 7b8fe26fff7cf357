// The lesson's run and its words, with no toolkit: the continuation test
// written out, and the positions a class steps through.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "Decimal.h"
#include "Explain.h"
#include "Layout.h"
#include "LessonRun.h"
#include "LessonShown.h"
#include "LessonTexts.h"
#include "PixelCanvas.h"
#include "Twips.h"

namespace tovalesk {
namespace {

const int PictureWidth = DesignPictureSize().Width;
const int PictureHeight = DesignPictureSize().Height;

struct ExplainRow {
    const char* Name;
    int Mode;
    std::int64_t Width;
    std::int16_t Height;
    const char* Says;
};

class ContinuationWords : public testing::TestWithParam<ExplainRow> {};

TEST_P(ContinuationWords, WriteOutTheTestWithItsNumbersAndAnswer) {
    const ExplainRow& row = GetParam();
    TraversalState state = IdleTraversalState(PictureWidth, PictureHeight);
    state.TraversalMode = std::int16_t(row.Mode);
    state.RevealWidth = WholeNumber(0).Plus(std::int16_t(row.Width));
    state.RevealHeight = row.Height;
    EXPECT_EQ(ContinuationText(TestContinuation(state)), row.Says);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ContinuationWords,
    testing::Values(
        ExplainRow{"VerticalEnds", 0, 100, 1650,
                   "RevealHeight 1650 < 50 + 3135 / 2 = 1617,5 → не: край на обхождането"},
        ExplainRow{"VerticalGoesOn", 1, 100, 600, "RevealHeight 600 < 50 + 3135 / 2 = 1617,5 → да: следващ такт"},
        ExplainRow{"HorizontalEnds", 3, 2200, 50, "RevealWidth 2200 < 100 + 4170 / 2 = 2185 → не: край на обхождането"},
        ExplainRow{"CornersOneStillBelow", 6, 4200, 3125,
                   "RevealWidth 4200 < 4170 (не) или RevealHeight 3125 < 3135 (да) → да: следващ такт"},
        ExplainRow{"CornersEnd", 7, 4300, 3200,
                   "RevealWidth 4300 < 4170 (не) или RevealHeight 3200 < 3135 (не) → не: край на обхождането"},
        ExplainRow{"CentreHalfTwipBound", 9, 2100, 1550,
                   "RevealWidth 2100 < 4170 / 2 = 2085 (не) или RevealHeight 1550 < 3135 / 2 = 1567,5 (да) → да: "
                   "следващ такт"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(DecimalComma, WritesTheShortestNumberWithAComma) {
    EXPECT_EQ(DecimalComma(1617.5F), "1617,5");
    EXPECT_EQ(DecimalComma(4170.0F), "4170");
    EXPECT_EQ(DecimalComma(-7.5F), "-7,5");
    EXPECT_EQ(DecimalComma(-0.0F), "0");
    EXPECT_EQ(ExtentText(std::nullopt), "цялата");
    EXPECT_EQ(ExtentText(600), "600");
}

// Two plain pictures of the program's size: every pixel of the second one
// differs from the base.
LessonRun RunOf(std::vector<Step> steps) {
    const std::size_t count = std::size_t(PictureWidth) * std::size_t(PictureHeight);
    PixelImage base{PictureWidth, PictureHeight, std::vector<std::uint32_t>(count, 0xFF102030U)};
    PixelImage second{PictureWidth, PictureHeight, std::vector<std::uint32_t>(count, 0xFFA0B0C0U)};
    return LessonRun(std::move(steps), std::move(base), std::move(second));
}

std::vector<Step> ModeRun(int mode) { return RunOfMode(mode); }

struct RunRow {
    const char* Name;
    std::vector<Step> Steps;
    int Ticks;
};

class LessonPositions : public testing::TestWithParam<RunRow> {};

// 0, 1, ..., the finishing tick as painted, then the base picture back; and
// the same way back.
TEST_P(LessonPositions, GoForwardAndBackThroughEveryTick) {
    const LessonRun run = RunOf(GetParam().Steps);
    ASSERT_EQ(run.LastTick(), GetParam().Ticks);
    EXPECT_FALSE(run.Error().has_value());
    std::vector<LessonPosition> forward{{0, false}};
    while (!(forward.back() == run.Next(forward.back()))) forward.push_back(run.Next(forward.back()));
    ASSERT_EQ(forward.size(), std::size_t(run.LastTick()) + 2);
    EXPECT_EQ(forward.back(), run.Last());
    EXPECT_EQ(run.Last(), (LessonPosition{run.LastTick(), true}));
    std::vector<LessonPosition> back{run.Last()};
    while (!(back.back() == run.Previous(back.back()))) back.push_back(run.Previous(back.back()));
    EXPECT_EQ(std::vector(back.rbegin(), back.rend()), forward);

    const TickRecord& finishing = run.Record(run.LastTick());
    EXPECT_TRUE(finishing.Reset);
    EXPECT_FALSE(finishing.Test.GoesOn);
    EXPECT_NE(run.CanvasAt({run.LastTick(), false}), run.Base());  // what the last tick painted
    EXPECT_EQ(run.CanvasAt({run.LastTick(), true}), run.Base());   // then the base picture back
    EXPECT_EQ(run.CanvasAt({0, false}), run.Base());
    for (int tick = 1; tick < run.LastTick(); ++tick) {
        EXPECT_FALSE(run.Record(tick).Reset) << tick;
        EXPECT_TRUE(run.Record(tick).Test.GoesOn) << tick;
        // The counters after a tick are those before the next.
        EXPECT_EQ(run.Record(tick).WidthAfter, run.Record(tick + 1).WidthBefore) << tick;
        EXPECT_EQ(run.Record(tick).HeightAfter, run.Record(tick + 1).HeightBefore) << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LessonPositions,
                         testing::Values(RunRow{"Vertical", ModeRun(0), 33}, RunRow{"Horizontal", ModeRun(5), 22},
                                         RunRow{"Corners", ModeRun(6), 43}, RunRow{"Centre", ModeRun(10), 22},
                                         // Mode 0 for ten ticks, then mode 4 from the counters where they are.
                                         RunRow{"SwitchInMidRun",
                                                {Step{Step::Kind::Click, 0, 0}, Step{Step::Kind::Tick, 0, 10},
                                                 Step{Step::Kind::Click, 4, 0}, Step{Step::Kind::UntilIdle, 0, 0}},
                                                32}),
                         [](const auto& row) { return std::string(row.param.Name); });

// Every canvas the run paints again equals the canvas of the engine played
// from the start of the schedule, over pictures whose every pixel differs,
// through several traversals, switches in mid-run and clicks while idle.
TEST(LessonRun, PaintsEachCanvasAsTheEngineReplayedFromTheStart) {
    const std::size_t count = std::size_t(PictureWidth) * std::size_t(PictureHeight);
    PixelImage base{PictureWidth, PictureHeight, std::vector<std::uint32_t>(count)};
    PixelImage second = base;
    for (std::size_t i = 0; i < count; ++i) {
        base.Pixels[i] = 0xFF000000U | std::uint32_t(i);
        second.Pixels[i] = 0xFF000000U | std::uint32_t(i * 7919U + 13U);
    }
    const std::vector<Step> steps{
        Step{Step::Kind::Click, 0, 0},     Step{Step::Kind::Tick, 0, 10},     Step{Step::Kind::Click, 4, 0},
        Step{Step::Kind::UntilIdle, 0, 0}, Step{Step::Kind::Tick, 0, 3},      Step{Step::Kind::Click, 8, 0},
        Step{Step::Kind::Tick, 0, 5},      Step{Step::Kind::Click, 8, 0},     Step{Step::Kind::Tick, 0, 3},
        Step{Step::Kind::Click, 1, 0},     Step{Step::Kind::UntilIdle, 0, 0}, Step{Step::Kind::Click, 9, 0},
        Step{Step::Kind::UntilIdle, 0, 0}, Step{Step::Kind::Click, 6, 0},     Step{Step::Kind::Tick, 0, 20}};
    const LessonRun run(steps, base, second);

    PixelCanvas canvas(base, second);
    TraversalState state = IdleTraversalState(PictureWidth, PictureHeight);
    Playback playback(state, &canvas);
    std::vector<PixelImage> replayed;  // after each tick that ran, a finishing tick's restore included
    playback.Play(steps, [&](bool ran) {
        if (ran) replayed.push_back(canvas.Canvas());
    });
    ASSERT_EQ(int(replayed.size()), run.LastTick());
    for (int tick = 1; tick <= run.LastTick(); ++tick) {
        EXPECT_EQ(run.CanvasAt({tick, run.Record(tick).Reset}), replayed[std::size_t(tick - 1)]) << "tick " << tick;
    }
}

TEST(LessonRun, CountsOnlyTicksWhileTheTimerRuns) {
    const LessonRun idle = RunOf({Step{Step::Kind::Tick, 0, 5}});
    EXPECT_EQ(idle.LastTick(), 0);
    EXPECT_EQ(idle.Last(), (LessonPosition{0, false}));
    EXPECT_EQ(idle.Next({0, false}), (LessonPosition{0, false}));
    // Two traversals: the first one's end shows the base picture back on the way.
    const LessonRun twice = RunOf({Step{Step::Kind::Click, 3, 0}, Step{Step::Kind::UntilIdle, 0, 0},
                                   Step{Step::Kind::Click, 3, 0}, Step{Step::Kind::Tick, 0, 2}});
    ASSERT_EQ(twice.LastTick(), 24);
    EXPECT_EQ(twice.Next({22, false}), (LessonPosition{22, true}));
    EXPECT_EQ(twice.Next({22, true}), (LessonPosition{23, false}));
    EXPECT_EQ(twice.Previous({23, false}), (LessonPosition{22, true}));
    EXPECT_EQ(twice.Record(23).WidthBefore, 100);  // from the start values again
    EXPECT_EQ(twice.Last(), (LessonPosition{24, false}));
}

// What the lesson shows at a position: the count and the title, the mark of
// a traversal's end, the numbers, and the outlines: the tick's rectangles and,
// faint, those of the earlier ticks of the same traversal only.
struct ViewRow {
    const char* Name;
    std::vector<Step> Steps;
    LessonPosition At;
    const char* Title;
    std::string_view Mark;
    std::size_t Current;
    std::size_t Earlier;
    bool TestShown;
};

class LessonShownAt : public testing::TestWithParam<ViewRow> {};

TEST_P(LessonShownAt, SayAndOutlineWhatThePositionHolds) {
    const ViewRow& row = GetParam();
    const LessonRun run = RunOf(row.Steps);
    const LessonShown view = ShownAt(run, row.At);
    EXPECT_EQ(view.Title, row.Title);
    EXPECT_EQ(view.Mark, row.Mark);
    EXPECT_EQ(view.Current.size(), row.Current);
    EXPECT_EQ(view.Rows.size(), row.Current);
    EXPECT_EQ(view.Earlier.size(), row.Earlier);
    EXPECT_EQ(!view.Test.empty(), row.TestShown);
    EXPECT_TRUE(view.Title.starts_with(view.Count) || row.At.Restored) << view.Count;
}

const std::vector<Step> Mode3Twice{Step{Step::Kind::Click, 3, 0}, Step{Step::Kind::UntilIdle, 0, 0},
                                   Step{Step::Kind::Click, 3, 0}, Step{Step::Kind::Tick, 0, 2}};

INSTANTIATE_TEST_SUITE_P(
    Lesson, LessonShownAt,
    testing::Values(
        ViewRow{"BeforeTheFirstTick", RunOfMode(3), {0, false}, "Такт 0 от 22", "", 0, 0, false},
        ViewRow{"TheFirstTick", RunOfMode(3), {1, false}, "Такт 1 от 22 · Хоризонтално-Среда", "", 2, 0, true},
        ViewRow{"EarlierTicksFaint", RunOfMode(3), {5, false}, "Такт 5 от 22 · Хоризонтално-Среда", "", 2, 8, true},
        ViewRow{"TheFinishingTick",
                RunOfMode(3),
                {22, false},
                "Такт 22 от 22: последният · Хоризонтално-Среда",
                lesson::FinishingTickMark,
                2,
                42,
                true},
        ViewRow{"TheBasePictureBack",
                RunOfMode(3),
                {22, true},
                "Обратно: основната картина · Хоризонтално-Среда",
                lesson::RestoredMark,
                0,
                0,
                true},
        // The second traversal's outlines leave the first one's behind.
        ViewRow{"ASecondTraversal", Mode3Twice, {24, false}, "Такт 24 от 24 · Хоризонтално-Среда", "", 2, 2, true},
        ViewRow{"NoModeChosen", {Step{Step::Kind::Tick, 0, 5}}, {0, false}, "Такт 0 от 0", lesson::Idle, 0, 0, false}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace tovalesk
