// The command lines of the tools and the lesson window, parsed with every
// number range-checked where it is read: the steps (click:N, tick, tick*K,
// run), the trace's --source, the render tool's commands and options and the
// lesson window's, each by one table of its options. Nothing here prints or
// exits; an error is a message that names the argument and says why, in the
// words the reading program gives (the lesson's are Bulgarian).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ArgumentTexts.h"
#include "Playback.h"

namespace tovalesk {

// The most ticks one tick*K step may play.
inline constexpr long MaxTicksPerStep = 1'000'000;
// The largest extent --source takes, in twips: a traversal across it stays
// within a few tens of thousands of ticks.
inline constexpr float LargestSource = 1.0e6F;

// A parsed value, or why the text is not one.
template <typename T>
using Parsed = std::variant<T, std::string>;

template <typename T>
const std::string* ErrorOf(const Parsed<T>& parsed) {
    return std::get_if<std::string>(&parsed);
}

// -h or --help anywhere on the line asks for the help text and nothing else.
bool AsksForHelp(const std::vector<std::string_view>& arguments);

// Why an argument cannot be taken, or nothing when it was.
using ArgumentRefusal = std::optional<std::string>;

// One option of a command line: its name, and what taking the value after
// it does. Every option is given at most once, and always with a value.
struct OptionRule {
    std::string_view Name;
    bool Path = false;       // the value is a path, which may not be empty
    std::string_view Wants;  // what the value is, for the refusal of a missing one; empty: "a value"
    std::function<ArgumentRefusal(std::string_view value)> Take;
};

// Reads arguments[from] onwards by `table`; an argument that names none of
// its options goes to `other` (a step, say). The first refusal, or nothing.
ArgumentRefusal ReadByTable(const std::vector<std::string_view>& arguments, std::size_t from,
                            const std::vector<OptionRule>& table,
                            const std::function<ArgumentRefusal(std::string_view)>& other,
                            const ArgumentWords& words = EnglishArguments);

// One step: "click:N" (N an option button, 0 to 10), "tick", "tick*K" (K from
// 1 to MaxTicksPerStep) or "run".
Parsed<Step> ParseStepArgument(std::string_view text, const ArgumentWords& words = EnglishArguments);

// An option button, 0 to 10, as --mode gives it.
Parsed<int> ParseMode(std::string_view text, const ArgumentWords& words = EnglishArguments);

// "WIDTHxHEIGHT" in twips, each finite, above 0 and at most LargestSource.
struct SourceSize {
    float Width = 0.0F;
    float Height = 0.0F;
};
Parsed<SourceSize> ParseSource(std::string_view text);

// A fraction from 0 to 1, as --at gives it.
Parsed<double> ParseFraction(std::string_view text);

struct TraceOptions {
    bool Help = false;
    std::optional<SourceSize> Source;
    std::vector<Step> Steps;
};
// tovalesk-trace's arguments, the program's name left out.
Parsed<TraceOptions> ParseTraceArguments(const std::vector<std::string_view>& arguments);

struct CheckOptions {
    bool Help = false;
    std::optional<int> Mode;           // held against this mode; else the mode each file's first tick is
    std::optional<SourceSize> Source;  // the extent where a file gives none
    std::string Report;                // the report's folder, or none
    std::vector<std::string> Files;
};
// tovalesk-check's arguments, the program's name left out.
Parsed<CheckOptions> ParseCheckArguments(const std::vector<std::string_view>& arguments);

struct RenderOptions {
    bool Help = false;
    std::string Command;  // frames, animation, arrival or sheet
    std::optional<int> Mode;
    std::vector<Step> Steps;  // for frames and animation, --mode N as click:N run
    double Fraction = 0.5;
    std::string Out;
};
// tovalesk-render's arguments, the program's name left out.
Parsed<RenderOptions> ParseRenderArguments(const std::vector<std::string_view>& arguments);

struct LessonOptions {
    bool Help = false;
    std::optional<int> Mode;
    std::vector<Step> Steps;   // the schedule; --mode N is click:N run
    std::optional<long> Tick;  // checked against the run's length once it is played
    std::optional<int> Scale;  // 1 to LargestLessonScale
    bool Outlines = true;
    std::string Grab;             // a PNG file to draw the window into, without showing it
    bool GrabCanvasOnly = false;  // only the canvas, as the window shows it
    std::string Base;             // the class's own pictures, both or neither
    std::string Second;
    std::string Solution;  // a pupil's program's paint calls, to open at its first difference
};
// tovalesk-lesson's arguments, the program's name left out, refused in `words`.
Parsed<LessonOptions> ParseLessonArguments(const std::vector<std::string_view>& arguments,
                                           const ArgumentWords& words = EnglishArguments);

}  // namespace tovalesk
