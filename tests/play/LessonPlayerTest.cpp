// The lesson player, with no toolkit: what each input does from each state,
// what each key does where the focus is, and the order of the fit's tries.
// The window and the page only forward to it, so these hold for both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Layout.h"
#include "LessonPlayer.h"
#include "LessonTexts.h"
#include "PupilCheck.h"

namespace tovalesk {
namespace {

// Plain pictures of the program's size; mode 3 runs 22 ticks over them, the
// last one ending the traversal.
LessonPlayer Player() {
    // Both pictures are one solid colour each, and the colours differ, so every pixel of the
    // second differs from the base; the pixel count is multiplied in std::size_t, not int.
    const PictureSize size = DesignPictureSize();
    const std::size_t count = std::size_t(size.Width) * std::size_t(size.Height);
    return LessonPlayer({size.Width, size.Height, std::vector<std::uint32_t>(count, 0xFF102030U)},
                        {size.Width, size.Height, std::vector<std::uint32_t>(count, 0xFFA0B0C0U)});
}
// The tick count of mode 3's run over these pictures: Finishing, Restored and the expected texts
// ("от 22") all rest on it, so it must change with the picture size or the run.
constexpr int Mode3Ticks = 22;

// Where the player stands: the mode, the position, playing or not.
struct State {
    // A negative mode stands for no schedule: Reach then skips SetSchedule, which is how the Idle
    // state is reached.
    int Mode = -1;
    LessonPosition At;
    bool Playing = false;
    // The defaulted equality compares all three fields, so EXPECT_EQ between states also tells
    // playing from paused.
    friend bool operator==(const State&, const State&) = default;
};

// Lets gtest print a failing State readably, for example "mode 3, tick 22 restored, paused".
std::ostream& operator<<(std::ostream& out, const State& state) {
    return out << "mode " << state.Mode << ", tick " << state.At.Tick << (state.At.Restored ? " restored" : "")
               << (state.Playing ? ", playing" : ", paused");
}

// A snapshot of the player's three getters, in the order of the State fields.
State StateOf(const LessonPlayer& player) { return {player.Mode(), player.Position(), player.Playing()}; }

// Puts the player in a state, through its own inputs.
void Reach(LessonPlayer& player, const State& state) {
    // The schedule comes first because TogglePlay with no mode does nothing, as the
    // NothingToPlayWithoutAMode row shows.
    if (state.Mode >= 0) player.SetSchedule(RunOfMode(state.Mode));
    // Played from the start, then moved: a position keeps the playing on.
    if (state.Playing) player.TogglePlay();
    // GoTo comes after TogglePlay; the reverse order would mean toggling play at the target, which
    // from the restored end restarts the run at tick 0.
    player.GoTo(state.At);
    // An ASSERT in a void helper returns only from Reach, so on failure the test body still runs
    // its input from the wrong state.
    ASSERT_EQ(StateOf(player), state);
}

struct InputRow {
    const char* Name;
    // From is reached with Reach; To is compared whole, mode, position and playing.
    State From;
    std::function<void(LessonPlayer&)> Input;
    State To;
};

class PlayerInputs : public testing::TestWithParam<InputRow> {};

TEST_P(PlayerInputs, LeadFromStateToState) {
    LessonPlayer player = Player();
    Reach(player, GetParam().From);
    // The revision counter is read before the input so the test can tell whether the input asked
    // for a repaint.
    const std::uint64_t before = player.Revision();
    GetParam().Input(player);
    EXPECT_EQ(StateOf(player), GetParam().To);
    // What is shown is painted again exactly when the position or the run changed.
    const bool changed = StateOf(player).At != GetParam().From.At || StateOf(player).Mode != GetParam().From.Mode;
    if (changed) {
        EXPECT_GT(player.Revision(), before);
    }
}

// Mode -1 at tick 0, paused: no schedule at all.
const State Idle{};
const State Start{3, {0, false}, false};
const State Tick5{3, {5, false}, false};
const State Tick5Playing{3, {5, false}, true};
// The last tick as the traversal painted it, before the base picture returns.
const State Finishing{3, {Mode3Ticks, false}, false};
// The same tick with Restored set: the base picture back, the player's last position.
const State Restored{3, {Mode3Ticks, true}, false};
const State RestoredPlaying{3, {Mode3Ticks, true}, true};

// Out-of-range slider ticks clamp: 900 lands on tick 22 unrestored, -3 on tick 0; playing from
// Restored restarts at 0; choosing any mode, even the current one, restarts it at 0 and plays,
// while a bare SetSchedule or SetPictures starts paused.
INSTANTIATE_TEST_SUITE_P(
    Lesson, PlayerInputs,
    testing::Values(
        InputRow{"PlayFromTheStart", Start, [](LessonPlayer& p) { p.TogglePlay(); }, {3, {0, false}, true}},
        InputRow{"PauseKeepsThePosition", Tick5Playing, [](LessonPlayer& p) { p.TogglePlay(); }, Tick5},
        InputRow{"PlayFromTheEndStartsAgain", Restored, [](LessonPlayer& p) { p.TogglePlay(); }, {3, {0, false}, true}},
        InputRow{"NothingToPlayWithoutAMode", Idle, [](LessonPlayer& p) { p.TogglePlay(); }, Idle},
        InputRow{"ATickStepsOn", Tick5Playing, [](LessonPlayer& p) { p.Tick(); }, {3, {6, false}, true}},
        InputRow{"ATickWhilePausedDoesNothing", Tick5, [](LessonPlayer& p) { p.Tick(); }, Tick5},
        InputRow{"ATickAfterTheFinishingTickRestores",
                 {3, {Mode3Ticks, false}, true},
                 [](LessonPlayer& p) { p.Tick(); },
                 RestoredPlaying},
        InputRow{"ATickAtTheEndPauses", RestoredPlaying, [](LessonPlayer& p) { p.Tick(); }, Restored},
        InputRow{"StepForward", Tick5, [](LessonPlayer& p) { p.StepForward(); }, {3, {6, false}, false}},
        InputRow{"StepForwardWhilePlayingKeepsPlaying",
                 Tick5Playing,
                 [](LessonPlayer& p) { p.StepForward(); },
                 {3, {6, false}, true}},
        InputRow{"StepForwardAtTheEndStays", Restored, [](LessonPlayer& p) { p.StepForward(); }, Restored},
        InputRow{"StepBackFromTheRestoredPicture", Restored, [](LessonPlayer& p) { p.StepBack(); }, Finishing},
        InputRow{"StepBackAtTheStartStays", Start, [](LessonPlayer& p) { p.StepBack(); }, Start},
        InputRow{"First", Tick5Playing, [](LessonPlayer& p) { p.GoToFirst(); }, {3, {0, false}, true}},
        InputRow{"LastIsTheRestoredPicture", Tick5, [](LessonPlayer& p) { p.GoToLast(); }, Restored},
        InputRow{"ASliderTickPastTheRunIsItsLast", Tick5, [](LessonPlayer& p) { p.GoToTick(900); }, Finishing},
        InputRow{"ANegativeTickIsTheStart", Tick5, [](LessonPlayer& p) { p.GoToTick(-3); }, Start},
        InputRow{"RestoredOnlyWhereATraversalEnded",
                 Tick5,
                 [](LessonPlayer& p) {
                     // Tick 7 does not end mode 3's traversal, so the restored flag is dropped and
                     // the player shows plain tick 7.
                     p.GoTo({7, true});
                 },
                 {3, {7, false}, false}},
        InputRow{"ChoosingAModeStartsItFromTickZeroAndPlays",
                 Tick5Playing,
                 [](LessonPlayer& p) { p.ChooseMode(9, ChosenWith::Pointer); },
                 {9, {0, false}, true}},
        InputRow{"ChoosingTheSameModeAgainRestartsIt",
                 Restored,
                 [](LessonPlayer& p) { p.ChooseMode(3, ChosenWith::Keyboard); },
                 {3, {0, false}, true}},
        InputRow{"ANewScheduleStartsPaused",
                 Tick5Playing,
                 [](LessonPlayer& p) { p.SetSchedule(RunOfMode(6)); },
                 {6, {0, false}, false}},
        InputRow{"NewPicturesKeepTheModeFromTheStart",
                 Tick5Playing,
                 [](LessonPlayer& p) {
                     // Smaller pictures (37 by 23) keep mode 3 but return to tick 0 paused, since
                     // the run is rebuilt over them.
                     const PixelImage small{37, 23, std::vector<std::uint32_t>(std::size_t(37) * 23, 0xFF000000U)};
                     p.SetPictures(small, small);
                 },
                 {3, {0, false}, false}},
        InputRow{
            "ATransportCommand", Tick5, [](LessonPlayer& p) { p.Do(LessonCommand::StepBack); }, {3, {4, false}, false}},
        InputRow{"AFaceCommandIsLeftToTheFace", Tick5, [](LessonPlayer& p) { p.Do(LessonCommand::PressFocused); },
                 Tick5}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(LessonPlayer, ChoosingWithThePointerSendsTheFocusToTheCanvas) {
    LessonPlayer player = Player();
    // ChooseMode returns where the focus should go: the canvas after a pointer choice, the chosen
    // mode after a keyboard one.
    EXPECT_EQ(player.ChooseMode(2, ChosenWith::Pointer), LessonFocus::Surface);
    EXPECT_EQ(player.ChooseMode(2, ChosenWith::Keyboard), LessonFocus::ChosenMode);
}

TEST(LessonPlayer, WhereLessMotionIsAskedForAChosenModeWaitsAtItsStart) {
    LessonPlayer player = Player();
    // With reduced motion, choosing a mode sets it up without starting play.
    player.SetReducedMotion(true);
    player.ChooseMode(4, ChosenWith::Pointer);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.Position(), (LessonPosition{0, false}));
    // While paused a timer tick leaves the position at 0.
    player.Tick();
    EXPECT_EQ(player.Position(), (LessonPosition{0, false}));
    // Played when the class asks: the same run, from its start.
    player.TogglePlay();
    // Once played, one tick advances to tick 1.
    player.Tick();
    EXPECT_EQ(player.Position(), (LessonPosition{1, false}));
    player.SetReducedMotion(false);
    // With reduced motion off again, a keyboard choice starts playing at once.
    player.ChooseMode(4, ChosenWith::Keyboard);
    EXPECT_TRUE(player.Playing());
}

TEST(LessonPlayer, SpeedIsClampedAndSetsTheInterval) {
    LessonPlayer player = Player();
    // A lesson starts four times slower than the program.
    EXPECT_EQ(player.Speed(), lesson::DefaultSpeed);
    // The default speed's interval is 4 × StepIntervalMs, against 1 × at speed 0, so the default
    // is not speed 0.
    EXPECT_EQ(player.IntervalMs(), 4 * StepIntervalMs);
    player.SetSpeed(3);
    // Speed 3 gives ten times the interval, the slowest setting.
    EXPECT_EQ(player.IntervalMs(), 10 * StepIntervalMs);
    player.SetSpeed(99);
    // Speed is clamped to 0 to 3: 99 becomes 3 and -1 becomes 0.
    EXPECT_EQ(player.Speed(), 3);
    player.SetSpeed(-1);
    EXPECT_EQ(player.Speed(), 0);
    EXPECT_EQ(player.IntervalMs(), StepIntervalMs);
}

TEST(LessonPlayer, PlaysAWholeRunOnItsOwnTicksAndPausesAtTheEnd) {
    LessonPlayer player = Player();
    player.ChooseMode(3, ChosenWith::Keyboard);
    int ticks = 0;
    // The cap of 1000 ends the loop if the player never pauses, so the count below fails rather
    // than hangs.
    while (player.Playing() && ticks < 1000) {
        player.Tick();
        ++ticks;
    }
    // Each tick a step, one more for the restored picture, one to pause.
    EXPECT_EQ(ticks, Mode3Ticks + 2);
    // The run stops on the restored base picture, not on the finishing tick.
    EXPECT_EQ(player.Position(), (LessonPosition{Mode3Ticks, true}));
}

// What a screen reader is given: each input that a pupil makes says once
// where the lesson stands, the timer's ticks say nothing until the end.
TEST(LessonPlayer, SaysEachStepOnceAndOnlyTheStartPauseAndEndOfPlay) {
    LessonPlayer player = Player();
    std::vector<std::string> said;
    // Starting from the current serial means only announcements made after this point are
    // collected.
    std::uint64_t heard = player.Said().Serial;
    // A new serial counts even when the text repeats, which is what the repeated step at the end
    // relies on.
    const auto listen = [&] {
        if (player.Said().Serial != heard) said.push_back(player.Said().Text);
        heard = player.Said().Serial;
    };
    // Click mode 3, then run until the timer stops: the same run as mode 3's, set up silently.
    player.SetSchedule({{Step::Kind::Click, 3}, {Step::Kind::UntilIdle}});
    listen();
    EXPECT_TRUE(said.empty()) << "a lesson set up by its caller says nothing of its own";

    // Two steps reach tick 2, whose text joins the title and the explanation of the continuation
    // test.
    player.StepForward();
    listen();
    player.StepForward();
    listen();
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[1],
              "Такт 2 от 22, Хоризонтално-Среда. Преди такта: RevealWidth (ширина на откритото) = 200, "
              "RevealHeight (височина на откритото) = 50. Проверка: RevealWidth 200 < 100 + 4170 / 2 = 2185 → да: "
              "следващ такт. След такта: RevealWidth = 300, RevealHeight = 50.")
        << "the title, then the explanation, in one text, each line a sentence";

    // Starting play says the mode, the speed name and the tick it starts from.
    player.TogglePlay();
    listen();
    // Five timer ticks move from tick 2 to tick 7 without a word.
    for (int i = 0; i < 5; ++i) {
        player.Tick();
        listen();
    }
    // Pausing says "Пауза." and then the full text of tick 7.
    player.TogglePlay();
    listen();
    ASSERT_EQ(said.size(), 4U) << "five ticks of play say nothing";
    EXPECT_EQ(said[2], "Пуснато: Хоризонтално-Среда, " + std::string(lesson::SpeedNames[lesson::DefaultSpeed]) +
                           ", от такт 2 от 22");
    EXPECT_TRUE(said[3].starts_with("Пауза. Такт 7 от 22, Хоризонтално-Среда. Преди такта:")) << said[3];

    player.TogglePlay();
    while (player.Playing()) {
        player.Tick();
        listen();
    }
    // Playing to the end adds two texts: the start of play and the restored picture; the pause at
    // the end says nothing more.
    ASSERT_EQ(said.size(), 6U) << "the end is said once, and the pause at it not again";
    EXPECT_EQ(said[5],
              std::string(lesson::Restored) + ", Хоризонтално-Среда. " + std::string(lesson::RestoredMark) + ".");

    // A repeated step at the end is said again: the pupil asked.
    player.StepForward();
    listen();
    player.StepForward();
    listen();
    ASSERT_EQ(said.size(), 8U);
    EXPECT_EQ(said[6], said[7]);
    // The first SetSpeed(0) changes the speed from the default and is said; the second changes
    // nothing and stays silent.
    player.SetSpeed(0);
    listen();
    player.SetSpeed(0);
    listen();
    ASSERT_EQ(said.size(), 9U) << "a speed is said when it changes";
    EXPECT_EQ(said[8], "Скорост: " + std::string(lesson::SpeedNames[0]));
}

struct KeyRow {
    const char* Name;
    LessonKey Key;
    LessonFocus Focus;
    bool Ctrl;
    LessonCommand Command;
};

class Keys : public testing::TestWithParam<KeyRow> {};

// CommandForKey is a plain function of key, focus and Ctrl, with no player involved.
TEST_P(Keys, DoWhatTheFocusLeavesThem) {
    EXPECT_EQ(CommandForKey(GetParam().Key, GetParam().Focus, GetParam().Ctrl), GetParam().Command);
}

// None means the key is left to the focused control; Ctrl takes arrows, Space and End away from
// any focus, while Ctrl+Return maps to nothing.
INSTANTIATE_TEST_SUITE_P(
    Lesson, Keys,
    testing::Values(
        KeyRow{"SpaceOnTheCanvasPlays", LessonKey::Space, LessonFocus::Surface, false, LessonCommand::TogglePlay},
        KeyRow{"RightOnTheCanvasSteps", LessonKey::Right, LessonFocus::Surface, false, LessonCommand::StepForward},
        KeyRow{"LeftOnTheCanvasStepsBack", LessonKey::Left, LessonFocus::Surface, false, LessonCommand::StepBack},
        KeyRow{"HomeOnTheCanvas", LessonKey::Home, LessonFocus::Surface, false, LessonCommand::First},
        KeyRow{"EndOnTheCanvas", LessonKey::End, LessonFocus::Surface, false, LessonCommand::Last},
        KeyRow{"ReturnOnTheCanvasDoesNothing", LessonKey::Return, LessonFocus::Surface, false, LessonCommand::None},
        KeyRow{"SpaceOnTheChosenModePauses", LessonKey::Space, LessonFocus::ChosenMode, false,
               LessonCommand::TogglePlay},
        KeyRow{"SpaceOnAnotherModeChoosesIt", LessonKey::Space, LessonFocus::OtherMode, false, LessonCommand::None},
        KeyRow{"RightOnAModeMovesAmongTheModes", LessonKey::Right, LessonFocus::ChosenMode, false, LessonCommand::None},
        KeyRow{"ReturnOnTheChosenModeStartsItAgain", LessonKey::Return, LessonFocus::ChosenMode, false,
               LessonCommand::ChooseFocusedMode},
        KeyRow{"ReturnOnAnotherModeChoosesIt", LessonKey::Return, LessonFocus::OtherMode, false,
               LessonCommand::ChooseFocusedMode},
        KeyRow{"SpaceOnACheckBoxIsItsOwn", LessonKey::Space, LessonFocus::CheckBox, false, LessonCommand::None},
        KeyRow{"ReturnOnACheckBoxToggles", LessonKey::Return, LessonFocus::CheckBox, false,
               LessonCommand::PressFocused},
        KeyRow{"ReturnOnAButtonPresses", LessonKey::Return, LessonFocus::Button, false, LessonCommand::PressFocused},
        KeyRow{"RightOnTheSliderIsItsOwn", LessonKey::Right, LessonFocus::OwnControl, false, LessonCommand::None},
        KeyRow{"CtrlRightOnTheSliderSteps", LessonKey::Right, LessonFocus::OwnControl, true,
               LessonCommand::StepForward},
        KeyRow{"CtrlSpaceOnAModePlays", LessonKey::Space, LessonFocus::OtherMode, true, LessonCommand::TogglePlay},
        KeyRow{"CtrlEndOnAButton", LessonKey::End, LessonFocus::Button, true, LessonCommand::Last},
        KeyRow{"CtrlReturnDoesNothing", LessonKey::Return, LessonFocus::CheckBox, true, LessonCommand::None},
        KeyRow{"AnotherKeyDoesNothing", LessonKey::Other, LessonFocus::Surface, false, LessonCommand::None}),
    [](const auto& row) { return std::string(row.param.Name); });

// A pupil's program as its paint calls, a tick line after each tick.
std::string PaintCalls(const std::vector<std::vector<PupilRect>>& run) {
    std::string text;
    for (const auto& tick : run) {
        for (const PupilRect& r : tick) {
            text += "paint " + std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Width) +
                    " " + std::to_string(r.Height) + "\n";
        }
        text += "tick\n";
    }
    return text;
}

// A check opens the lesson at the first difference, paused, with the pupil's
// rectangles at each tick and the verdict shown and said, until a mode is
// chosen; what cannot be checked leaves the lesson where it was.
TEST(LessonPlayer, OpensAPupilsProgramAtItsFirstDifference) {
    LessonPlayer player = Player();
    // Mode 3 is chosen first so the check must switch the player to the pupil's mode 6.
    player.ChooseMode(3, ChosenWith::Pointer);
    std::vector<std::vector<PupilRect>> run = ExpectedRun(6, 4170, 3135, false);
    // Swapping each tick's first two rectangles makes tick 1 the first difference; this needs
    // every tick of mode 6 to hold at least two.
    for (auto& tick : run) std::swap(tick[0], tick[1]);
    const std::uint64_t said = player.Said().Serial;
    player.CheckSolution(PaintCalls(run));
    // The check opens mode 6 at tick 1, paused, whatever the player was doing before.
    EXPECT_EQ(StateOf(player), (State{6, {1, false}, false}));
    LessonShown view = player.Shown();
    // The pupil's rectangles are shown in canvas pixels, in the pupil's swapped order.
    EXPECT_EQ(view.Pupil, (std::vector<PixelRect>{{271, 0, 3, 3}, {0, 205, 7, 0}}));
    EXPECT_NE(view.Verdict.find("Двата правоъгълника на такта са разменени."), std::string::npos) << view.Verdict;
    // The check is said exactly once: the verdict first, then the tick's text.
    EXPECT_EQ(player.Said().Serial, said + 1);
    EXPECT_EQ(player.Said().Text.rfind(view.Verdict + " Такт 1 от", 0), 0U) << player.Said().Text;
    // The pupil steps on: their rectangles of that tick, the verdict still there.
    player.StepForward();
    view = player.Shown();
    EXPECT_EQ(view.Pupil.size(), 2U);
    // The pupil's second rectangle of tick 2 equals the expected first one, so the swap is shown
    // there too.
    EXPECT_EQ(view.Pupil[1], view.Current[0]) << "the second tick swapped too";
    EXPECT_FALSE(view.Verdict.empty());
    // Choosing a mode drops the pupil's program, its outlines and its verdict.
    player.ChooseMode(2, ChosenWith::Pointer);
    EXPECT_FALSE(player.Pupil());
    EXPECT_TRUE(player.Shown().Pupil.empty() && player.Shown().Verdict.empty());

    // Correct: at the last tick, before the base picture comes back.
    player.CheckSolution(PaintCalls(ExpectedRun(9, 4170, 3135, false)));
    EXPECT_EQ(StateOf(player), (State{9, {player.Run().LastTick(), false}, false}));
    EXPECT_TRUE(player.Pupil()->Correct);
    EXPECT_EQ(player.Shown().Pupil, player.Shown().Current);

    for (const std::string& text :
         {std::string("paint 1 2 3 four\n"), std::string("paint 1 2 3 4\n"), std::string("paint\0 1 2 3 4\n", 15)}) {
        player.CheckSolution(text);
        // Text that cannot be checked leaves the position, the mode and the paused state
        // unchanged.
        EXPECT_EQ(StateOf(player), (State{9, {player.Run().LastTick(), false}, false})) << text;
        // A failed check still records a result, with mode -1 and its verdict said first.
        EXPECT_EQ(player.Pupil()->Mode, -1);
        EXPECT_TRUE(player.Shown().Pupil.empty());
        EXPECT_EQ(player.Said().Text.rfind(player.Pupil()->Verdict, 0), 0U);
    }
    EXPECT_EQ(player.Pupil()->Verdict, "Файлът не е текст: в него има нулеви байтове.");
}

TEST(LessonPlayer, F11PresentsWhereverTheFocusIsAndEscLeavesOnlyThePresentation) {
    LessonPlayer player = Player();
    player.SetSchedule(RunOfMode(3));
    // Escape outside a presentation does nothing.
    EXPECT_EQ(player.Key(LessonKey::Escape, LessonFocus::Surface, false), LessonCommand::None);
    // F11 works from any focus, here on another mode.
    EXPECT_EQ(player.Key(LessonKey::FullScreen, LessonFocus::OtherMode, false), LessonCommand::TogglePresentation);
    EXPECT_TRUE(player.Presenting());
    // The lesson goes on as it was: the same position, the same keys.
    EXPECT_EQ(player.Key(LessonKey::Right, LessonFocus::Surface, false), LessonCommand::StepForward);
    // The Right key stepped from tick 0 to tick 1 while presenting.
    EXPECT_EQ(player.Position(), (LessonPosition{1, false}));
    // Escape leaves the presentation even with Ctrl held on a button.
    EXPECT_EQ(player.Key(LessonKey::Escape, LessonFocus::Button, true), LessonCommand::LeavePresentation);
    EXPECT_FALSE(player.Presenting());
    player.Do(LessonCommand::TogglePresentation);
    // Toggling twice returns to not presenting.
    player.Do(LessonCommand::TogglePresentation);
    EXPECT_FALSE(player.Presenting());
}

TEST(LessonFits, AreTriedFromTheLargestFactorTheTableBesideFirst) {
    // Factors are tried from the given one down to 1, each first with false and then with true.
    EXPECT_EQ(FitsToTry(3),
              (std::vector<LessonFit>{{3, false}, {3, true}, {2, false}, {2, true}, {1, false}, {1, true}}));
    // A factor of 0 still yields factor 1, the smallest tried.
    EXPECT_EQ(FitsToTry(0), (std::vector<LessonFit>{{1, false}, {1, true}}));
    EXPECT_EQ(PresentationFitsToTry().front(), (LessonFit{LargestPresentationScale, false}));
}

}  // namespace
}  // namespace tovalesk
