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
#include "Layout.h"
#include "LessonRun.h"
#include "LessonTexts.h"
#include "LessonView.h"
#include "Playback.h"

namespace {

using namespace tovalesk;

// A JSON string literal of UTF-8 text.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr std::string_view Hex = "0123456789abcdef";
                    out += "\\u00";
                    out += Hex[static_cast<unsigned char>(c) >> 4U];
                    out += Hex[static_cast<unsigned char>(c) & 15U];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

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
    text = "{\"count\":" + Quoted(view.Count) + ",\"mark\":" + Quoted(view.Mark) + ",\"title\":" + Quoted(view.Title) +
           ",\"before\":" + Quoted(view.Before) + ",\"test\":" + Quoted(view.Test) +
           ",\"after\":" + Quoted(view.After) + ",\"mode\":" + std::to_string(view.Mode) +
           ",\"rows\":" + List(view.Rows, [](const LessonRow& row) { return List(row, Quoted); }) +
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
    text = "{\"title\":" + Quoted(lesson::WindowTitle) + ",\"modeGroup\":" + Quoted(lesson::ModeGroup) +
           ",\"modes\":" + List(modes, Quoted) + ",\"play\":" + Quoted(lesson::Play) +
           ",\"pause\":" + Quoted(lesson::Pause) + ",\"playName\":" + Quoted(lesson::PlayName) +
           ",\"first\":" + Quoted(lesson::FirstTick) + ",\"previous\":" + Quoted(lesson::PreviousTick) +
           ",\"next\":" + Quoted(lesson::NextTick) + ",\"last\":" + Quoted(lesson::LastTick) +
           ",\"slider\":" + Quoted(lesson::TickSlider) + ",\"speed\":" + Quoted(lesson::Speed) +
           ",\"speeds\":" + List(lesson::SpeedNames, Quoted) +
           ",\"speedFactors\":" + List(lesson::SpeedFactors, [](int factor) { return std::to_string(factor); }) +
           ",\"defaultSpeed\":" + std::to_string(lesson::DefaultSpeed) +
           ",\"interval\":" + std::to_string(StepIntervalMs) + ",\"outlines\":" + Quoted(lesson::Outlines) +
           ",\"arrival\":" + Quoted(lesson::ArrivalLayer) + ",\"canvas\":" + Quoted(lesson::Canvas) +
           ",\"table\":" + Quoted(lesson::RectTable) + ",\"numbers\":" + Quoted(lesson::Numbers) +
           ",\"columns\":" + List(lesson::RectColumns, Quoted) +
           ",\"largestScale\":" + std::to_string(LargestLessonScale) +
           ",\"ownPictures\":" + Quoted(lesson::OwnPictures) +
           ",\"ownPicturesHint\":" + Quoted(lesson::OwnPicturesHint) + "}";
    return text.c_str();
}
}
