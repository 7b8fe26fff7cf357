// The command lines of the tools and the lesson window.
#include "Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <type_traits>
#include <version>

#include "Layout.h"
#include "LessonPlayer.h"
#include "Modes.h"
#include "Twips.h"

namespace tovalesk {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole number in decimal digits with an optional minus sign, or nothing;
// `tooLarge` tells a number that has more digits than a long holds.
std::optional<long> WholeNumber(std::string_view text, bool& tooLarge) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    tooLarge = error == std::errc::result_out_of_range && end == text.data() + text.size();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number in the decimal notation of the C locale, finite or not. Where
// the library has no floating-point from_chars (the browser's), strtod reads
// it, given only what from_chars would take: no blank, plus sign or hex.
template <typename Number>
std::optional<Number> DecimalNumber(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    const std::string copy(text);
    if (copy.empty() || copy.find_first_of(" \t\n\v\f\r+xXpP") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    Number value{};
    if constexpr (std::is_same_v<Number, float>) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
#endif
}

Parsed<long> WholeInRange(std::string_view text, long low, long high, const std::string& what) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    bool tooLarge = false;
    const auto value = WholeNumber(text, tooLarge);
    if (!value && !tooLarge) return what + " must be a whole number from " + range;
    if (!value) return what + " must be " + range;
    if (*value < low || *value > high) return what + " must be " + range;
    return *value;
}

// -h or --help anywhere on the line asks for the help text and nothing else.
bool AsksForHelp(const std::vector<std::string_view>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](std::string_view argument) { return argument == "-h" || argument == "--help"; });
}

}  // namespace

Parsed<Step> ParseStepArgument(std::string_view text) {
    const auto withArgument = [text](const std::string& why) { return std::string(text) + ": " + why; };
    if (text == "tick") return Step{Step::Kind::Tick, 0, 1};
    if (text == "run") return Step{Step::Kind::Run, 0, 0};
    if (text.starts_with("tick*")) {
        const Parsed<long> count = WholeInRange(text.substr(5), 1, MaxTicksPerStep, "the tick count");
        if (const std::string* error = ErrorOf(count)) return withArgument(*error);
        return Step{Step::Kind::Tick, 0, std::get<long>(count)};
    }
    if (text.starts_with("click:")) {
        const Parsed<long> index = WholeInRange(text.substr(6), 0, ModeCount - 1, "the option index");
        if (const std::string* error = ErrorOf(index)) return withArgument(*error);
        return Step{Step::Kind::Click, int(std::get<long>(index)), 0};
    }
    return Quoted(text) + ": not a step (click:N, tick, tick*K or run)";
}

Parsed<int> ParseMode(std::string_view text) {
    const Parsed<long> mode = WholeInRange(text, 0, ModeCount - 1, "the mode, an option index,");
    if (const std::string* error = ErrorOf(mode)) return "--mode " + std::string(text) + ": " + *error;
    return int(std::get<long>(mode));
}

Parsed<SourceSize> ParseSource(std::string_view text) {
    const std::string prefix = "--source " + std::string(text) + ": ";
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return prefix + "wants WIDTHxHEIGHT in twips, as " + DesignSourceText();
    SourceSize size;
    for (const auto& [part, value, name] : {std::tuple{text.substr(0, cross), &size.Width, "width"},
                                            std::tuple{text.substr(cross + 1), &size.Height, "height"}}) {
        const auto number = DecimalNumber<float>(part);
        if (!number) return prefix + "the " + name + " is not a number";
        if (!std::isfinite(*number) || !(*number > 0.0F) || *number > LargestSource) {
            return prefix + "the " + name + " must be above 0 and at most " +
                   std::to_string(static_cast<long>(LargestSource)) + " twips";
        }
        *value = *number;
    }
    return size;
}

Parsed<double> ParseFraction(std::string_view text) {
    const auto value = DecimalNumber<double>(text);
    if (!value || !(*value >= 0.0 && *value <= 1.0)) {
        return "--at " + std::string(text) + ": the fraction must be a number from 0 to 1";
    }
    return *value;
}

// The options already given: one given again is refused, since which of the
// two was meant is not the tool's to guess.
class GivenOnce {
public:
    // The sentence for `option` given a second time; null the first time.
    std::optional<std::string> Again(std::string_view option) {
        if (std::find(given_.begin(), given_.end(), option) != given_.end()) {
            return std::string(option) + ": given twice";
        }
        given_.push_back(option);
        return std::nullopt;
    }

private:
    std::vector<std::string_view> given_;
};

Parsed<TraceOptions> ParseTraceArguments(const std::vector<std::string_view>& arguments) {
    TraceOptions options;
    // Help is given wherever it is asked for, as by every tool.
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    GivenOnce given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--source") {
            if (auto again = given.Again(argument)) return *again;
            if (i + 1 == arguments.size()) return std::string("--source: wants WIDTHxHEIGHT after it");
            const Parsed<SourceSize> source = ParseSource(arguments[++i]);
            if (const std::string* error = ErrorOf(source)) return *error;
            options.Source = std::get<SourceSize>(source);
            continue;
        }
        const Parsed<Step> step = ParseStepArgument(argument);
        if (const std::string* error = ErrorOf(step)) return *error;
        options.Steps.push_back(std::get<Step>(step));
    }
    if (options.Steps.empty()) return std::string("no steps: give at least one, as click:0 run");
    return options;
}

Parsed<RenderOptions> ParseRenderArguments(const std::vector<std::string_view>& arguments) {
    RenderOptions options;
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    if (arguments.empty()) return std::string("no command: frames, animation, arrival or sheet");
    options.Command = arguments[0];
    const bool runs = options.Command == "frames" || options.Command == "animation";
    if (!runs && options.Command != "arrival" && options.Command != "sheet") {
        return Quoted(options.Command) + ": not a command (frames, animation, arrival or sheet)";
    }
    bool hasAt = false;
    GivenOnce given;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool isOption = argument == "--out" || argument == "--mode" || argument == "--at";
        if (isOption && i + 1 == arguments.size()) return std::string(argument) + ": wants a value after it";
        if (isOption) {
            if (auto again = given.Again(argument)) return *again;
        }
        if (argument == "--out") {
            if (arguments[i + 1].empty()) return std::string("--out: the path is empty");
            options.Out = arguments[++i];
        } else if (argument == "--mode") {
            const Parsed<int> mode = ParseMode(arguments[++i]);
            if (const std::string* error = ErrorOf(mode)) return *error;
            options.Mode = std::get<int>(mode);
        } else if (argument == "--at") {
            const Parsed<double> fraction = ParseFraction(arguments[++i]);
            if (const std::string* error = ErrorOf(fraction)) return *error;
            options.Fraction = std::get<double>(fraction);
            hasAt = true;
        } else {
            const Parsed<Step> step = ParseStepArgument(argument);
            if (const std::string* error = ErrorOf(step)) return *error;
            options.Steps.push_back(std::get<Step>(step));
        }
    }
    const std::string& command = options.Command;
    if (options.Out.empty()) return command + ": wants --out PATH";
    if (runs && options.Mode.has_value() == !options.Steps.empty()) {
        return command + ": wants either --mode N or steps, not both and not neither";
    }
    if (command == "arrival" && (!options.Mode || !options.Steps.empty())) return command + ": wants --mode N alone";
    if (command == "sheet" && (options.Mode || !options.Steps.empty())) return command + ": takes no mode and no steps";
    if (command != "sheet" && hasAt) return command + ": --at is for sheet only";
    if (options.Mode && runs) options.Steps = RunOfMode(*options.Mode);
    return options;
}

Parsed<LessonOptions> ParseLessonArguments(const std::vector<std::string_view>& arguments) {
    LessonOptions options;
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    GivenOnce given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool isOption = argument == "--mode" || argument == "--tick" || argument == "--scale" ||
                              argument == "--outlines" || argument == "--grab" || argument == "--grab-canvas" ||
                              argument == "--base" || argument == "--second";
        if (isOption && i + 1 == arguments.size()) return std::string(argument) + ": wants a value after it";
        if (isOption) {
            if (auto again = given.Again(argument)) return *again;
        }
        if (argument == "--mode") {
            const Parsed<int> mode = ParseMode(arguments[++i]);
            if (const std::string* error = ErrorOf(mode)) return *error;
            options.Mode = std::get<int>(mode);
        } else if (argument == "--tick") {
            const std::string_view text = arguments[++i];
            const Parsed<long> tick = WholeInRange(text, 0, MaxTicksPerStep, "the tick");
            if (const std::string* error = ErrorOf(tick)) return "--tick " + std::string(text) + ": " + *error;
            options.Tick = std::get<long>(tick);
        } else if (argument == "--scale") {
            const std::string_view text = arguments[++i];
            const Parsed<long> scale = WholeInRange(text, 1, LargestLessonScale, "the scale");
            if (const std::string* error = ErrorOf(scale)) return "--scale " + std::string(text) + ": " + *error;
            options.Scale = int(std::get<long>(scale));
        } else if (argument == "--outlines") {
            const std::string_view text = arguments[++i];
            if (text != "on" && text != "off") return "--outlines " + Quoted(text) + ": must be on or off";
            options.Outlines = text == "on";
        } else if (argument == "--grab" || argument == "--grab-canvas") {
            if (arguments[i + 1].empty()) return std::string(argument) + ": the path is empty";
            if (!options.Grab.empty()) return std::string("wants one of --grab and --grab-canvas, once");
            options.Grab = arguments[++i];
            options.GrabCanvasOnly = argument == "--grab-canvas";
        } else if (argument == "--base" || argument == "--second") {
            if (arguments[i + 1].empty()) return std::string(argument) + ": the path is empty";
            (argument == "--base" ? options.Base : options.Second) = arguments[++i];
        } else {
            const Parsed<Step> step = ParseStepArgument(argument);
            if (const std::string* error = ErrorOf(step)) return *error;
            options.Steps.push_back(std::get<Step>(step));
        }
    }
    if (options.Mode && !options.Steps.empty()) return std::string("wants either --mode N or steps, not both");
    if (options.Base.empty() != options.Second.empty()) return std::string("wants both --base FILE and --second FILE");
    if (options.Mode) options.Steps = RunOfMode(*options.Mode);
    return options;
}

}  // namespace tovalesk
