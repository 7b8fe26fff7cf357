// The lesson player.
#include "LessonPlayer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Layout.h"
#include "LessonShown.h"
#include "LessonTexts.h"
#include "Messages.h"
#include "PupilCheck.h"
#include "SpokenTexts.h"

namespace tovalesk {
namespace {

// The transport's keys: bare where nothing focused uses them, with Ctrl
// wherever the focus is.
struct TransportKey {
    LessonKey Key;
    LessonCommand Command;
};
constexpr TransportKey TransportKeys[] = {
    {LessonKey::Space, LessonCommand::TogglePlay}, {LessonKey::Right, LessonCommand::StepForward},
    {LessonKey::Left, LessonCommand::StepBack},    {LessonKey::Home, LessonCommand::First},
    {LessonKey::End, LessonCommand::Last},
};

// The bare keys that mean something where they land; any other bare key is
// the focused control's own (an arrow moves among the modes, Space checks a
// box or presses a button, the slider and the speed list take the arrows).
struct KeyRule {
    LessonKey Key;
    LessonFocus Focus;
    LessonCommand Command;
};
constexpr KeyRule BareKeys[] = {
    {LessonKey::Space, LessonFocus::Surface, LessonCommand::TogglePlay},
    {LessonKey::Right, LessonFocus::Surface, LessonCommand::StepForward},
    {LessonKey::Left, LessonFocus::Surface, LessonCommand::StepBack},
    {LessonKey::Home, LessonFocus::Surface, LessonCommand::First},
    {LessonKey::End, LessonFocus::Surface, LessonCommand::Last},
    // Space on the mode that runs plays and pauses it; on another mode it
    // chooses that one, as an option button does.
    {LessonKey::Space, LessonFocus::ChosenMode, LessonCommand::TogglePlay},
    // Return starts a focused mode from the beginning, the chosen one too,
    // and works a focused check box or button as Space does.
    {LessonKey::Return, LessonFocus::ChosenMode, LessonCommand::ChooseFocusedMode},
    {LessonKey::Return, LessonFocus::OtherMode, LessonCommand::ChooseFocusedMode},
    {LessonKey::Return, LessonFocus::CheckBox, LessonCommand::PressFocused},
    {LessonKey::Return, LessonFocus::Button, LessonCommand::PressFocused},
};

}  // namespace

int ClampSpeed(int index) { return std::clamp(index, 0, int(std::size(lesson::SpeedFactors)) - 1); }

int SpeedIntervalMs(int index) { return StepIntervalMs * lesson::SpeedFactors[ClampSpeed(index)]; }

std::vector<LessonFit> PresentationFitsToTry() { return FitsToTry(LargestPresentationScale); }

std::vector<LessonFit> FitsToTry(int largestScale) {
    std::vector<LessonFit> fits;
    for (int scale = std::max(1, largestScale); scale >= 1; --scale) {
        fits.push_back({scale, false});
        fits.push_back({scale, true});
    }
    return fits;
}

LessonCommand CommandForKey(LessonKey key, LessonFocus focus, bool ctrl, bool presenting) {
    // The presentation view's keys, wherever the focus is: F11 in and out,
    // Esc out; out of it, Esc is left to whatever else it closes.
    if (key == LessonKey::FullScreen) return LessonCommand::TogglePresentation;
    if (key == LessonKey::Escape) return presenting ? LessonCommand::LeavePresentation : LessonCommand::None;
    if (ctrl) {
        for (const TransportKey& transport : TransportKeys) {
            if (transport.Key == key) return transport.Command;
        }
        return LessonCommand::None;
    }
    for (const KeyRule& rule : BareKeys) {
        if (rule.Key == key && rule.Focus == focus) return rule.Command;
    }
    return LessonCommand::None;
}

LessonPlayer::LessonPlayer(PixelImage base, PixelImage second)
    : base_(std::move(base)),
      second_(std::move(second)),
      run_(std::make_unique<LessonRun>(std::vector<Step>{}, base_, second_)),
      speed_(lesson::DefaultSpeed) {}

int LessonPlayer::Mode() const {
    const std::vector<Step>& steps = run_->Steps();
    return !steps.empty() && steps.front().What == Step::Kind::Click ? steps.front().Button : -1;
}

void LessonPlayer::SetPictures(PixelImage base, PixelImage second) {
    base_ = std::move(base);
    second_ = std::move(second);
    // The same schedule again (a copy: the run that holds it is replaced).
    std::vector<Step> steps = run_->Steps();
    std::optional<LessonPupil> pupil = std::move(pupil_);
    SetSchedule(std::move(steps));
    pupil_ = std::move(pupil);
}

void LessonPlayer::SetSchedule(std::vector<Step> steps) {
    pupil_.reset();
    playing_ = false;
    run_ = std::make_unique<LessonRun>(std::move(steps), base_, second_);
    position_ = {};
    Changed();
}

LessonFocus LessonPlayer::ChooseMode(int mode, ChosenWith with) {
    SetSchedule(RunOfMode(mode));
    if (reducedMotion_) {
        SayPosition();
    } else {
        TogglePlay();
    }
    return with == ChosenWith::Pointer ? LessonFocus::Surface : LessonFocus::ChosenMode;
}

void LessonPlayer::CheckSolution(std::string_view bytes) {
    LessonPupil pupil;
    PupilSolution solution;
    if (const std::optional<std::string> problem = SolutionBytesProblem(bytes)) {
        pupil.Verdict = *problem;
    } else {
        solution = ReadPupilSolution(bytes);
        const PupilVerdict verdict = CheckPupilSolution(solution);
        pupil.Verdict = verdict.Sentence;
        pupil.Correct = verdict.Correct;
        if (const std::optional<PupilCanvases> canvases = CanvasesOfCheck(solution, verdict)) {
            pupil.Mode = verdict.Mode;
            pupil.Tick = canvases->Tick;
            for (const std::vector<PupilRect>& tick : PupilTicks(solution, verdict.Mode)) {
                std::vector<PixelRect>& shown = pupil.Ticks.emplace_back();
                for (const PupilRect& rect : tick) {
                    shown.push_back(PupilRectToPixels(rect, solution.Pixels, canvases->Width, canvases->Height));
                }
            }
        }
    }
    if (pupil.Mode >= 0) SetSchedule(RunOfMode(pupil.Mode));
    pupil_ = std::move(pupil);
    if (pupil_->Mode >= 0) MoveTo({pupil_->Tick, false});
    Changed();
    Say(pupil_->Verdict + " " + SpokenView(ShownAt(*run_, position_)));
}

LessonShown LessonPlayer::Shown() const {
    LessonShown view = ShownAt(*run_, position_);
    if (pupil_) {
        view.Verdict = pupil_->Verdict;
        const std::size_t tick = std::size_t(position_.Tick);
        if (!position_.Restored && tick > 0 && tick <= pupil_->Ticks.size()) view.Pupil = pupil_->Ticks[tick - 1];
    }
    return view;
}

void LessonPlayer::GoTo(LessonPosition position) {
    MoveTo(position);
    SayPosition();
}

void LessonPlayer::MoveTo(LessonPosition position) {
    position.Tick = std::clamp(position.Tick, 0, run_->LastTick());
    position.Restored = position.Restored && position.Tick > 0 && run_->Record(position.Tick).Reset;
    if (position == position_) return;
    position_ = position;
    Changed();
}

void LessonPlayer::StepForward() { GoTo(run_->Next(position_)); }
void LessonPlayer::StepBack() { GoTo(run_->Previous(position_)); }
void LessonPlayer::GoToFirst() { GoTo({}); }
void LessonPlayer::GoToLast() { GoTo(run_->Last()); }

void LessonPlayer::TogglePlay() {
    if (playing_) {
        playing_ = false;
        Say(std::string(spoken::PausedAt) + SpokenView(ShownAt(*run_, position_)));
        return;
    }
    if (run_->LastTick() == 0) {
        SayPosition();
        return;
    }
    if (position_ == run_->Last()) MoveTo({});
    playing_ = true;
    const int mode = Mode();
    Say(Filled(spoken::PlayingFrom, {mode >= 0 ? OptionCaption(mode) : spoken::GivenSteps, lesson::SpeedNames[speed_],
                                     std::to_string(position_.Tick), std::to_string(run_->LastTick())}));
}

void LessonPlayer::SetSpeed(int index) {
    const int speed = ClampSpeed(index);
    if (speed == speed_) return;
    speed_ = speed;
    Say(Filled(spoken::SpeedNow, {lesson::SpeedNames[speed_]}));
}

void LessonPlayer::Tick() {
    if (!playing_) return;
    if (position_ == run_->Last()) {
        playing_ = false;
        return;
    }
    MoveTo(run_->Next(position_));
    // The end of the run is said once, with its finishing sentence.
    if (position_ == run_->Last()) {
        LessonShown ending = ShownAt(*run_, position_);
        ending.Before.clear();
        ending.Test.clear();
        ending.After.clear();
        Say(SpokenView(ending));
    }
}

void LessonPlayer::Say(std::string text) {
    said_.Text = std::move(text);
    ++said_.Serial;
}

void LessonPlayer::SayPosition() { Say(SpokenView(ShownAt(*run_, position_))); }

void LessonPlayer::Do(LessonCommand command) {
    switch (command) {
        case LessonCommand::TogglePlay: TogglePlay(); break;
        case LessonCommand::StepForward: StepForward(); break;
        case LessonCommand::StepBack: StepBack(); break;
        case LessonCommand::First: GoToFirst(); break;
        case LessonCommand::Last: GoToLast(); break;
        case LessonCommand::TogglePresentation: SetPresenting(!presenting_); break;
        case LessonCommand::LeavePresentation: SetPresenting(false); break;
        case LessonCommand::None:
        case LessonCommand::ChooseFocusedMode:
        case LessonCommand::PressFocused: break;
    }
}

LessonCommand LessonPlayer::Key(LessonKey key, LessonFocus focus, bool ctrl) {
    const LessonCommand command = CommandForKey(key, focus, ctrl, presenting_);
    Do(command);
    return command;
}

// The view changes, not what it shows: the faces lay out again themselves.
void LessonPlayer::SetPresenting(bool on) { presenting_ = on; }

}  // namespace tovalesk
