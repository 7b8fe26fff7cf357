// The lesson player: everything a lesson does, with no toolkit. It owns the
// run over the two pictures, where the lesson stands, whether it plays and at
// which speed, what a tick of the timer, a step or a key does, and which
// factor and layout to try first in a room. The lesson window and the lesson
// page keep only what their platform has (a timer, a file dialog, a canvas):
// they forward input here and paint what the player holds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LessonRun.h"
#include "LessonShown.h"
#include "PixelImage.h"
#include "Playback.h"

namespace tovalesk {

// The keys a lesson answers.
enum class LessonKey : std::uint8_t { Space, Return, Right, Left, Home, End, FullScreen, Escape, Other };

// What has the focus when a key comes, as far as the lesson cares.
enum class LessonFocus : std::uint8_t {
    Surface,     // the canvas, the numbers, the window itself: nothing that uses keys
    ChosenMode,  // the option button of the mode the lesson runs
    OtherMode,   // an option button of another mode
    CheckBox,    // a layer's check box
    Button,      // a transport button or the own-pictures button
    OwnControl,  // the slider, the speed list, the table: they use the keys themselves
};

// What a key does. The first five are the transport; the rest are carried
// out by the face on its focused control.
enum class LessonCommand : std::uint8_t {
    None,  // the focused control's own use of the key
    TogglePlay,
    StepForward,
    StepBack,
    First,
    Last,
    ChooseFocusedMode,   // load the focused mode from its start, and play
    PressFocused,        // press the focused button, toggle the focused check box
    TogglePresentation,  // the presentation view for the back row, or back from it
    LeavePresentation,
};

// How a mode was chosen: with the pointer the focus goes to the canvas, so
// that Space and the arrows drive the transport; from the keyboard (or a
// screen reader) it stays on the mode, where the one choosing looks.
enum class ChosenWith : std::uint8_t { Pointer, Keyboard };

// A factor and a layout to try: the table beside the modes, or below all.
struct LessonFit {
    int Scale = 1;
    bool TableBelow = false;
    friend bool operator==(const LessonFit&, const LessonFit&) = default;
};

// What the lesson last said for a screen reader, and a number that grows
// with every saying, so that a face passes each on once, even a repeat.
struct LessonSaid {
    std::string Text;
    std::uint64_t Serial = 0;
};

// The speeds a class can choose, as indexes into the lesson's speed list.
int ClampSpeed(int index);
// The timer's interval at a speed, in milliseconds.
int SpeedIntervalMs(int index);

// The factors and layouts in the order a face tries them in a room: the
// largest factor first, the table beside before below. The face takes the
// first that fits its room; where none does, the last (factor 1, below),
// with scroll bars.
std::vector<LessonFit> FitsToTry(int largestScale);

// What a key does with this focus (Ctrl held or not), in the presentation
// view or not: one table for the window and the page.
LessonCommand CommandForKey(LessonKey key, LessonFocus focus, bool ctrl, bool presenting = false);

// The factors to try for the presentation view, the largest first: the
// picture with its words beside it, then below it. A face takes the first at
// which the picture, its title, its explanation and the transport fit the
// whole screen.
std::vector<LessonFit> PresentationFitsToTry();
inline constexpr int LargestPresentationScale = 12;

// The lesson's largest enlargement of the canvas in its window or page.
inline constexpr int LargestLessonScale = 6;

// A pupil's program held against the lesson: the check's verdict and what
// the program painted, tick by tick, in pixels of the check's pictures.
struct LessonPupil {
    std::string Verdict;
    bool Correct = false;
    int Mode = -1;  // the mode held against, or -1 where none was
    int Tick = 0;   // the tick the lesson opened at
    std::vector<std::vector<PixelRect>> Ticks;
};

class LessonPlayer {
public:
    LessonPlayer(PixelImage base, PixelImage second);

    const LessonRun& Run() const { return *run_; }
    LessonPosition Position() const { return position_; }
    bool Playing() const { return playing_; }
    int Speed() const { return speed_; }
    int IntervalMs() const { return SpeedIntervalMs(speed_); }
    // The mode the lesson runs: the schedule's first choice, or -1.
    int Mode() const;
    // Counts every change of what is shown (the run or the position), so
    // that a face repaints only when it has to.
    std::uint64_t Revision() const { return revision_; }
    const PixelImage& Base() const { return base_; }
    // What to say after the last change: a step, a jump or a move of the
    // slider says the tick and its explanation; play says what plays and at
    // which speed, pause where it stopped, and the end of a traversal its
    // finishing sentence, a new speed its name; the ticks in between say
    // nothing, so that a screen reader is not drowned.
    const LessonSaid& Said() const { return said_; }
    // What the lesson shows where it stands, with the pupil's rectangles and
    // the verdict where a check is loaded.
    LessonShown Shown() const;
    const std::optional<LessonPupil>& Pupil() const { return pupil_; }
    // Whether the lesson is shown for the back row: the picture as large as
    // the screen allows, its title and explanation in large type.
    bool Presenting() const { return presenting_; }
    void SetPresenting(bool on);

    // New pictures (of one size, already made ready for a lesson): the same
    // schedule again over them, from its start, paused.
    void SetPictures(PixelImage base, PixelImage second);
    // Any schedule of clicks and ticks, from its start, paused.
    void SetSchedule(std::vector<Step> steps);
    // A mode chosen by the class: its whole run from tick 0, playing (or,
    // where less motion is asked for, waiting at tick 0 to be played).
    // Where the focus goes now.
    LessonFocus ChooseMode(int mode, ChosenWith with);
    // A pupil's program, as the text of its paint calls (a file's first
    // bytes, at most LargestSolutionBytes + 1): checked, its mode loaded and
    // the lesson paused at the first differing tick (at the last one where
    // all is correct), the verdict shown and said. Where nothing can be
    // checked the lesson stays where it is and says why. Another schedule
    // or mode puts the check away; new pictures keep it.
    void CheckSolution(std::string_view bytes);
    // Whether the user's system asks for less motion: nothing then moves on
    // the canvas until the class asks it to.
    void SetReducedMotion(bool on) { reducedMotion_ = on; }

    void GoTo(LessonPosition position);
    void GoToTick(int tick) { GoTo({tick, false}); }
    void StepForward();
    void StepBack();
    void GoToFirst();
    void GoToLast();
    // Play or pause; playing from the end starts again from the beginning,
    // and a lesson with no tick does not play.
    void TogglePlay();
    void SetSpeed(int index);
    // One tick of the face's timer while playing: the next position, or a
    // pause at the last one.
    void Tick();
    // Carries out a transport or presentation command; the face carries out
    // the others.
    void Do(LessonCommand command);
    // What a key does where the focus is, carried out where it is the
    // player's; the command, for the face to carry out the rest.
    LessonCommand Key(LessonKey key, LessonFocus focus, bool ctrl);

private:
    void Changed() { ++revision_; }
    // Moves without saying anything: the timer's ticks.
    void MoveTo(LessonPosition position);
    void Say(std::string text);
    // The tick where the lesson stands, with its explanation.
    void SayPosition();

    PixelImage base_;
    PixelImage second_;
    std::unique_ptr<LessonRun> run_;
    LessonPosition position_;
    bool playing_ = false;
    bool presenting_ = false;
    bool reducedMotion_ = false;
    int speed_;
    std::uint64_t revision_ = 0;
    LessonSaid said_;
    std::optional<LessonPupil> pupil_;
};

}  // namespace tovalesk
