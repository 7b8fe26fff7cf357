// The lesson's door to its page: the lesson's run over the page's two
// pictures, its canvas at any position, what it says there, and the arrival
// map. Every rectangle, number and sentence is made here; the page's script
// lays them out and draws them.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "Arrival.h"
#include "Json.h"
#include "Layout.h"
#include "LessonLook.h"
#include "LessonPlayer.h"
#include "LessonRun.h"
#include "LessonShown.h"
#include "LessonTexts.h"
#include "OwnPictures.h"
#include "Playback.h"
#include "PupilCheck.h"

namespace {

using namespace tovalesk;

template <typename Range, typename Each>
std::string List(const Range& range, Each each) {
    std::string out = "[";
    for (const auto& item : range) {
        if (out.size() > 1) out += ",";
        out += each(item);
    }
    return out + "]";
}

std::string Rect(const PixelRect& rect) {
    return "[" + std::to_string(rect.X) + "," + std::to_string(rect.Y) + "," + std::to_string(rect.Width) + "," +
           std::to_string(rect.Height) + "]";
}

// The lesson on the floor; the page forwards to it and paints what it holds.
std::unique_ptr<LessonPlayer> player;
PixelImage canvas;
std::vector<std::uint8_t> arrival;
std::string text;
// The class's own pictures on their way in: what each file was judged, and
// each decoded picture made ready for the lesson.
PictureFacts facts[2];
RgbaPicture ready[2];

PixelImage Picture(const std::uint8_t* rgba, int width, int height) {
    PixelImage image{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    std::memcpy(image.Pixels.data(), rgba, image.Pixels.size() * sizeof(std::uint32_t));
    return image;
}

int Slot(int slot) { return std::clamp(slot, 0, 1); }

std::string FitJson(const LessonFit& fit) {
    return "[" + std::to_string(fit.Scale) + "," + (fit.TableBelow ? "true" : "false") + "]";
}

std::string Css(const LessonColour& colour) {
    return "\"rgba(" + std::to_string(colour.Red) + ", " + std::to_string(colour.Green) + ", " +
           std::to_string(colour.Blue) + ", " + std::to_string(colour.Alpha / 255.0).substr(0, 5) + ")\"";
}

// The player's keys, kinds of focus and commands by name, in their order:
// the page passes and reads them as numbers.
constexpr std::string_view KeyNames[] = {"Space", "Return", "Right", "Left", "Home", "End", "FullScreen", "Escape"};
static_assert(std::size(KeyNames) == std::size_t(LessonKey::Other));
constexpr std::string_view FocusNames[] = {"Surface", "ChosenMode", "OtherMode", "CheckBox", "Button", "OwnControl"};
static_assert(std::size(FocusNames) == std::size_t(LessonFocus::OwnControl) + 1);
constexpr std::string_view CommandNames[] = {
    "None", "TogglePlay",        "StepForward",  "StepBack",           "First",
    "Last", "ChooseFocusedMode", "PressFocused", "TogglePresentation", "LeavePresentation"};
static_assert(std::size(CommandNames) == std::size_t(LessonCommand::LeavePresentation) + 1);

}  // namespace

extern "C" {

// The built-in photographs, RGBA row after row, of one size; no mode chosen.
EMSCRIPTEN_KEEPALIVE void LessonPictures(const std::uint8_t* baseRgba, const std::uint8_t* secondRgba, int width,
                                         int height) {
    player = std::make_unique<LessonPlayer>(Picture(baseRgba, width, height), Picture(secondRgba, width, height));
}

// Mode `mode` (or -1, none) loaded from its start, paused: the page's
// address opens a lesson so.
EMSCRIPTEN_KEEPALIVE void LessonLoad(int mode) {
    player->SetSchedule(mode >= 0 && mode < ModeCount ? RunOfMode(mode) : std::vector<Step>{});
}

// A mode chosen by the class, with the pointer (1) or the keyboard (0): it
// plays from tick 0. Where the focus goes: 0 the canvas, 1 the mode.
EMSCRIPTEN_KEEPALIVE int LessonChoose(int mode, int pointer) {
    if (mode < 0 || mode >= ModeCount) return 1;
    return player->ChooseMode(mode, pointer != 0 ? ChosenWith::Pointer : ChosenWith::Keyboard) == LessonFocus::Surface
               ? 0
               : 1;
}

// What a key (LessonKey's order) does with the focus on a kind of control
// (LessonFocus's order): a transport command is carried out here; the
// command goes back, so that the page carries out the others.
EMSCRIPTEN_KEEPALIVE int LessonKeyPressed(int key, int focus, int ctrl) {
    return int(player->Key(LessonKey(std::clamp(key, 0, int(LessonKey::Other))),
                           LessonFocus(std::clamp(focus, 0, int(LessonFocus::OwnControl))), ctrl != 0));
}

// A transport or presentation command (LessonCommand's order), from a button.
EMSCRIPTEN_KEEPALIVE void LessonDo(int command) {
    player->Do(LessonCommand(std::clamp(command, 0, int(LessonCommand::LeavePresentation))));
}

// The browser left its full screen by itself (its own Esc): so does the lesson.
EMSCRIPTEN_KEEPALIVE void LessonSetPresenting(int on) { player->SetPresenting(on != 0); }

// The browser's prefers-reduced-motion: a chosen mode waits at tick 0.
EMSCRIPTEN_KEEPALIVE void LessonSetReducedMotion(int on) { player->SetReducedMotion(on != 0); }

EMSCRIPTEN_KEEPALIVE void LessonTick() { player->Tick(); }
EMSCRIPTEN_KEEPALIVE void LessonGoToTick(int tick) { player->GoToTick(tick); }
EMSCRIPTEN_KEEPALIVE void LessonSetSpeed(int index) { player->SetSpeed(index); }

// Where the lesson stands, as JSON: what the page needs to pace its timer
// and to know whether to paint again.
EMSCRIPTEN_KEEPALIVE const char* LessonState() {
    const LessonPosition at = player->Position();
    text = "{\"tick\":" + std::to_string(at.Tick) + ",\"restored\":" + (at.Restored ? "true" : "false") +
           ",\"lastTick\":" + std::to_string(player->Run().LastTick()) +
           ",\"playing\":" + (player->Playing() ? "true" : "false") +
           ",\"interval\":" + std::to_string(player->IntervalMs()) + ",\"speed\":" + std::to_string(player->Speed()) +
           ",\"mode\":" + std::to_string(player->Mode()) + ",\"revision\":" + std::to_string(player->Revision()) +
           ",\"presenting\":" + (player->Presenting() ? "true" : "false") +
           ",\"said\":" + std::to_string(player->Said().Serial) + ",\"width\":" + std::to_string(player->Base().Width) +
           ",\"height\":" + std::to_string(player->Base().Height) + "}";
    return text.c_str();
}

// What the lesson last said, for the page's one live region.
EMSCRIPTEN_KEEPALIVE const char* LessonSaidText() { return player->Said().Text.c_str(); }

// The canvas where the lesson stands, RGBA, the pictures' size.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* LessonCanvas() {
    canvas = player->Run().CanvasAt(player->Position());
    return canvas.Pixels.data();
}

// What the lesson says and outlines where it stands, as JSON.
EMSCRIPTEN_KEEPALIVE const char* LessonViewText() {
    const LessonShown view = player->Shown();
    text = "{\"count\":" + JsonQuoted(view.Count) + ",\"mark\":" + JsonQuoted(view.Mark) +
           ",\"title\":" + JsonQuoted(view.Title) + ",\"before\":" + JsonQuoted(view.Before) +
           ",\"test\":" + JsonQuoted(view.Test) + ",\"after\":" + JsonQuoted(view.After) +
           ",\"mode\":" + std::to_string(view.Mode) +
           ",\"rows\":" + List(view.Rows, [](const LessonRow& row) { return List(row, JsonQuoted); }) +
           ",\"current\":" + List(view.Current, Rect) + ",\"earlier\":" + List(view.Earlier, Rect) +
           ",\"pupil\":" + List(view.Pupil, Rect) + ",\"verdict\":" + JsonQuoted(view.Verdict) + "}";
    return text.c_str();
}

// A pupil's program, as the first bytes of its text (at most the largest a
// solution can be and one more): checked, and the lesson opened at its
// first difference.
EMSCRIPTEN_KEEPALIVE void LessonCheckSolution(const char* bytes, int count) {
    player->CheckSolution(std::string_view(bytes, std::size_t(std::max(count, 0))));
}

// The arrival map of a mode over the pictures' size, RGBA.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* LessonArrival(int mode) {
    arrival = ArrivalLayer(mode, player->Base().Width, player->Base().Height);
    return arrival.data();
}

// An own picture file (slot 0 the base, 1 the second), judged from its
// first and last bytes before the page decodes it. Whether to decode it.
EMSCRIPTEN_KEEPALIVE int LessonJudgeFile(int slot, const char* name, const std::uint8_t* head, int headBytes,
                                         const std::uint8_t* tail, int tailBytes) {
    facts[Slot(slot)] = JudgePictureFile(name, {head, std::size_t(std::max(headBytes, 0))},
                                         {tail, std::size_t(std::max(tailBytes, 0))});
    return facts[Slot(slot)].State == PictureState::Decoded ? 1 : 0;
}

// The page's decoding of a judged file: RGBA, not premultiplied, upright;
// no pixels where the browser could not decode it.
EMSCRIPTEN_KEEPALIVE void LessonDecoded(int slot, const std::uint8_t* rgba, int width, int height) {
    PictureFacts& judged = facts[Slot(slot)];
    if (!rgba || width <= 0 || height <= 0) {
        judged.State = PictureState::NotAPicture;
        return;
    }
    judged.Width = width;
    judged.Height = height;
    ready[Slot(slot)] = PictureForLesson(
        {width, height, std::vector<std::uint8_t>(rgba, rgba + std::size_t(width) * std::size_t(height) * 4)});
}

// The two judged and decoded pictures taken into the lesson, or what keeps
// them from it, in words; the pictures so far stay then.
EMSCRIPTEN_KEEPALIVE const char* LessonTakePictures() {
    text = PicturesProblem(facts[0], facts[1]).value_or("");
    if (text.empty()) {
        const auto pixels = [](const RgbaPicture& picture) {
            return Picture(picture.Bytes.data(), picture.Width, picture.Height);
        };
        player->SetPictures(pixels(ready[0]), pixels(ready[1]));
    }
    ready[0] = ready[1] = RgbaPicture{};
    return text.c_str();
}

// The sizes of the lesson's words for a room of that height (the
// presentation view's too, which fills the same room), and of a rectangle's
// number at each factor, as JSON.
EMSCRIPTEN_KEEPALIVE const char* LessonWordSizes(int roomHeight) {
    const LessonTextSizes sizes = TextSizesFor(roomHeight);
    std::vector<int> numbers;
    for (int scale = 1; scale <= LargestLessonScale; ++scale) numbers.push_back(OutlineNumberPixels(scale));
    text = "{\"read\":" + std::to_string(sizes.Read) + ",\"control\":" + std::to_string(sizes.Control) +
           ",\"table\":" + std::to_string(sizes.Table) + ",\"columnEms\":" + std::to_string(sizes.ColumnEms) +
           ",\"presentation\":" + std::to_string(PresentationTextPixels(roomHeight)) +
           ",\"presentationColumnEms\":" + std::to_string(PresentationColumnEms) +
           ",\"numbers\":" + List(numbers, [](int pixels) { return std::to_string(pixels); }) + "}";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* LessonPictureCountProblem(int count) {
    text = PictureCountProblem(std::size_t(std::max(count, 0))).value_or("");
    return text.c_str();
}
// A value of the page's address read by the desktop's own rules for the
// option of the same name (mode, tick, scale, outlines): the number, 1 or 0
// for outlines on or off, or -1 where the desktop would refuse it.
EMSCRIPTEN_KEEPALIVE long LessonAddressValue(const char* name, const char* value) {
    const std::string option = "--" + std::string(name);
    const std::string_view given = value;
    const Parsed<LessonOptions> parsed = ParseLessonArguments({option, given});
    const auto* options = std::get_if<LessonOptions>(&parsed);
    if (!options || options->Help) return -1;
    if (option == "--mode" && options->Mode) return *options->Mode;
    if (option == "--tick" && options->Tick) return *options->Tick;
    if (option == "--scale" && options->Scale) return *options->Scale;
    if (option == "--outlines") return options->Outlines ? 1 : 0;
    return -1;
}

// What the page's script needs of the design, as JSON: the words it changes
// as the lesson goes, the keys and commands, the fits and the look. The
// words that never change are written into the page when it is built.
EMSCRIPTEN_KEEPALIVE const char* LessonTexts() {
    text = "{\"title\":" + JsonQuoted(lesson::WindowTitle) + ",\"play\":" + JsonQuoted(lesson::Play) +
           ",\"pause\":" + JsonQuoted(lesson::Pause) + ",\"playToggle\":" + JsonQuoted(lesson::PlayToggle) +
           ",\"speedFactors\":" + List(lesson::SpeedFactors, [](int factor) { return std::to_string(factor); }) +
           ",\"defaultSpeed\":" + std::to_string(lesson::DefaultSpeed) +
           ",\"fits\":" + List(FitsToTry(LargestLessonScale), FitJson) +
           ",\"presentationFits\":" + List(PresentationFitsToTry(), FitJson) +
           ",\"headBytes\":" + std::to_string(PictureHeadBytes) + ",\"tailBytes\":" + std::to_string(PictureTailBytes) +
           ",\"look\":{\"outline\":" + Css(OutlineColour) + ",\"edge\":" + Css(OutlineEdgeColour) +
           ",\"earlier\":" + Css(EarlierColour) + ",\"mark\":" + Css(MarkColour) + ",\"pupil\":" + Css(PupilColour) +
           ",\"outlineWidth\":" + std::to_string(OutlineWidth) + ",\"edgeWidth\":" + std::to_string(OutlineEdgeWidth) +
           ",\"earlierWidth\":" + std::to_string(EarlierWidth) +
           ",\"arrivalOpacity\":" + std::to_string(ArrivalOpacityPercent / 100.0).substr(0, 4) + "}" +
           ",\"keys\":" + List(KeyNames, JsonQuoted) + ",\"focuses\":" + List(FocusNames, JsonQuoted) +
           ",\"commands\":" + List(CommandNames, JsonQuoted) +
           ",\"largestSolution\":" + std::to_string(LargestSolutionBytes) +
           ",\"addressNotice\":" + JsonQuoted(lesson::AddressNotice) + "}";
    return text.c_str();
}
}
