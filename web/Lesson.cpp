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
#include "LessonRun.h"
#include "LessonTexts.h"
#include "LessonView.h"
#include "Playback.h"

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

PixelImage base;
PixelImage second;
std::unique_ptr<LessonRun> run;
PixelImage canvas;
std::vector<std::uint32_t> arrival;
std::string text;

PixelImage Picture(const std::uint8_t* rgba, int width, int height) {
    PixelImage image{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    std::memcpy(image.Pixels.data(), rgba, image.Pixels.size() * sizeof(std::uint32_t));
    return image;
}

// A position travels to the script as tick * 2 + restored.
LessonPosition Position(int code) { return {code / 2, code % 2 == 1}; }
int Code(LessonPosition at) { return at.Tick * 2 + (at.Restored ? 1 : 0); }

}  // namespace

extern "C" {

// The two pictures, RGBA row after row, of one size; the run starts again
// with no mode chosen.
EMSCRIPTEN_KEEPALIVE void LessonPictures(const std::uint8_t* baseRgba, const std::uint8_t* secondRgba, int width,
                                         int height) {
    base = Picture(baseRgba, width, height);
    second = Picture(secondRgba, width, height);
    run = std::make_unique<LessonRun>(std::vector<Step>{}, base, second);
}

// Mode `mode` from the start (click:N run), or with -1 no mode at all.
EMSCRIPTEN_KEEPALIVE void LessonChoose(int mode) {
    run = std::make_unique<LessonRun>(mode >= 0 ? RunOfMode(mode) : std::vector<Step>{}, base, second);
}

EMSCRIPTEN_KEEPALIVE int LessonLastTick() { return run->LastTick(); }
EMSCRIPTEN_KEEPALIVE int LessonNext(int at) { return Code(run->Next(Position(at))); }
EMSCRIPTEN_KEEPALIVE int LessonPrevious(int at) { return Code(run->Previous(Position(at))); }
EMSCRIPTEN_KEEPALIVE int LessonLast() { return Code(run->Last()); }

// The canvas at a position, RGBA, the pictures' size.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* LessonCanvas(int at) {
    canvas = run->CanvasAt(Position(at));
    return canvas.Pixels.data();
}

// What the lesson says and outlines at a position, as JSON.
EMSCRIPTEN_KEEPALIVE const char* LessonViewText(int at) {
    const LessonView view = ViewAt(*run, Position(at));
    text = "{\"count\":" + JsonQuoted(view.Count) + ",\"mark\":" + JsonQuoted(view.Mark) +
           ",\"title\":" + JsonQuoted(view.Title) + ",\"before\":" + JsonQuoted(view.Before) +
           ",\"test\":" + JsonQuoted(view.Test) + ",\"after\":" + JsonQuoted(view.After) +
           ",\"mode\":" + std::to_string(view.Mode) +
           ",\"rows\":" + List(view.Rows, [](const LessonRow& row) { return List(row, JsonQuoted); }) +
           ",\"current\":" + List(view.Current, Rect) + ",\"earlier\":" + List(view.Earlier, Rect) + "}";
    return text.c_str();
}

// The arrival map of a mode over the pictures' size, RGBA: each reached
// pixel in its tick's colour, the rest transparent.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* LessonArrival(int mode) {
    const ArrivalTimes times = ArrivalTicks(mode, base.Width, base.Height);
    arrival.assign(times.Ticks.size(), 0);
    for (std::size_t i = 0; i < times.Ticks.size(); ++i) {
        if (times.Ticks[i] == 0) continue;
        const Rgb colour = ArrivalColour(times.Ticks[i], times.LastTick);
        arrival[i] = 0xff000000U | std::uint32_t(colour.Blue) << 16U | std::uint32_t(colour.Green) << 8U |
                     std::uint32_t(colour.Red);
    }
    return arrival.data();
}

// What keeps two pictures from the lesson, in words; empty where they suit.
EMSCRIPTEN_KEEPALIVE const char* LessonPicturesProblem(const char* baseName, int baseRead, int baseWidth,
                                                       int baseHeight, const char* secondName, int secondRead,
                                                       int secondWidth, int secondHeight) {
    text = PicturesProblem({baseName, baseRead != 0, baseWidth, baseHeight},
                           {secondName, secondRead != 0, secondWidth, secondHeight})
               .value_or("");
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* LessonPictureCountProblem(int count) {
    text = PictureCountProblem(std::size_t(std::max(count, 0))).value_or("");
    return text.c_str();
}

// The page's fixed words, as JSON.
EMSCRIPTEN_KEEPALIVE const char* LessonTexts() {
    std::vector<std::string_view> modes;
    modes.reserve(std::size_t(ModeCount));
    for (int mode = 0; mode < ModeCount; ++mode) modes.push_back(OptionCaption(mode));
    text = "{\"title\":" + JsonQuoted(lesson::WindowTitle) + ",\"modeGroup\":" + JsonQuoted(lesson::ModeGroup) +
           ",\"modes\":" + List(modes, JsonQuoted) + ",\"play\":" + JsonQuoted(lesson::Play) +
           ",\"pause\":" + JsonQuoted(lesson::Pause) + ",\"playName\":" + JsonQuoted(lesson::PlayName) +
           ",\"first\":" + JsonQuoted(lesson::FirstTick) + ",\"previous\":" + JsonQuoted(lesson::PreviousTick) +
           ",\"next\":" + JsonQuoted(lesson::NextTick) + ",\"last\":" + JsonQuoted(lesson::LastTick) +
           ",\"slider\":" + JsonQuoted(lesson::TickSlider) + ",\"speed\":" + JsonQuoted(lesson::Speed) +
           ",\"speeds\":" + List(lesson::SpeedNames, JsonQuoted) +
           ",\"speedFactors\":" + List(lesson::SpeedFactors, [](int factor) { return std::to_string(factor); }) +
           ",\"defaultSpeed\":" + std::to_string(lesson::DefaultSpeed) +
           ",\"interval\":" + std::to_string(StepIntervalMs) + ",\"outlines\":" + JsonQuoted(lesson::Outlines) +
           ",\"arrival\":" + JsonQuoted(lesson::ArrivalLayer) + ",\"canvas\":" + JsonQuoted(lesson::Canvas) +
           ",\"table\":" + JsonQuoted(lesson::RectTable) + ",\"numbers\":" + JsonQuoted(lesson::Numbers) +
           ",\"columns\":" + List(lesson::RectColumns, JsonQuoted) +
           ",\"largestScale\":" + std::to_string(LargestLessonScale) +
           ",\"ownPictures\":" + JsonQuoted(lesson::OwnPictures) +
           ",\"ownPicturesHint\":" + JsonQuoted(lesson::OwnPicturesHint) + "}";
    return text.c_str();
}
}
