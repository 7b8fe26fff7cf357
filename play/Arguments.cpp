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
#include "Messages.h"
#include "Modes.h"
#include "Twips.h"

namespace tovalesk {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole number in decimal digits with an optional minus sign, or nothing;
// `tooLarge` tells a number that has more digits than a long holds.
std::optional<long> LongFromDigits(std::string_view text, bool& tooLarge) {
    // from_chars for long takes an optional minus but no plus sign or leading blank, and an empty
    // text fails as invalid_argument.
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // tooLarge is set only when the digits ran to the end but overflowed a long, so
    // "99999999999999999999" is too large while "12a" is merely not whole.
    tooLarge = error == std::errc::result_out_of_range && end == text.data() + text.size();
    // An unread tail refuses the whole text rather than keeping the number before it: "12a" gives
    // nothing, not 12.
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
    // strtof and strtod skip leading blanks and read a plus sign and hexadecimal, which from_chars
    // turns away, so texts holding those characters are refused first and both paths take the same
    // texts; "nan" and "inf" still pass here and are left to the caller.
    if (copy.empty() || copy.find_first_of(" \t\n\v\f\r+xXpP") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    Number value{};
    if constexpr (std::is_same_v<Number, float>) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    // An unread tail refuses the text, as in the from_chars path.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
#endif
}

// A whole number from `low` to `high`; `argument` is how the refusal names
// what was given, `what` what the number is.
Parsed<long> WholeInRange(std::string_view text, long low, long high, const std::string& argument,
                          std::string_view what, const ArgumentWords& words) {
    // Both bounds go into either refusal, so that it can say what range was wanted.
    const std::string lowText = std::to_string(low);
    const std::string highText = std::to_string(high);
    bool tooLarge = false;
    const auto value = LongFromDigits(text, tooLarge);
    // Unparseable and not merely too long: "", "abc", "1.5" or "+3" gets NotWhole.
    if (!value && !tooLarge) return Filled(words.NotWhole, {argument, what, lowText, highText});
    // A number beyond long's range is called out of range, not "not whole"; with the range 1 to
    // MaxTicksPerStep, "0" and "-4" land here too.
    if (!value || *value < low || *value > high) return Filled(words.OutOfRange, {argument, what, lowText, highText});
    return *value;
}

// A refusal from a parsed value, or the value kept in `into`.
template <typename T, typename Into>
ArgumentRefusal Keep(const Parsed<T>& parsed, Into& into) {
    // On a refusal `into` is left as it was.
    if (const std::string* error = ErrorOf(parsed)) return *error;
    // Into may differ from T, as an optional<int> taking the int of ParseMode, so this assignment
    // converts.
    into = std::get<T>(parsed);
    return std::nullopt;
}

}  // namespace

bool AsksForHelp(const std::vector<std::string_view>& arguments) {
    // The match is exact: "-help" or "--help=1" does not ask for help.
    return std::any_of(arguments.begin(), arguments.end(),
                       [](std::string_view argument) { return argument == "-h" || argument == "--help"; });
}

ArgumentRefusal ReadByTable(const std::vector<std::string_view>& arguments, std::size_t from,
                            const std::vector<OptionRule>& table,
                            const std::function<ArgumentRefusal(std::string_view)>& other, const ArgumentWords& words) {
    // An option given twice is refused: which of the two was meant is not
    // the reader's to guess.
    std::vector<std::string_view> given;
    // The index moves by two over an option and its value, by one over anything else.
    for (std::size_t i = from; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto rule =
            std::find_if(table.begin(), table.end(), [argument](const OptionRule& r) { return r.Name == argument; });
        if (rule == table.end()) {
            // The first refusal from `other` ends the reading; later arguments are not looked at.
            if (ArgumentRefusal refusal = other(argument)) return refusal;
            continue;
        }
        const std::string name(argument);
        // An option as the last argument has no value; the refusal names what it wants, as
        // "WIDTHxHEIGHT", or words.AValue where Wants is empty.
        if (i + 1 == arguments.size()) {
            return Filled(words.WantsAfter, {name, rule->Wants.empty() ? words.AValue : rule->Wants});
        }
        // This comes after the missing-value test, so "--mode 1 --mode" is refused as wanting a
        // value, not as given twice.
        if (std::find(given.begin(), given.end(), argument) != given.end()) return Filled(words.GivenTwice, {name});
        given.push_back(argument);
        // The next argument is the value whatever it looks like: in "--out --mode 3" the path is
        // "--mode" and "3" goes to `other`.
        const std::string_view value = arguments[++i];
        // A path option refuses an empty value before its Take runs; any other option leaves the
        // empty text to its Take.
        if (rule->Path && value.empty()) return Filled(words.EmptyPath, {name});
        if (ArgumentRefusal refusal = rule->Take(value)) return refusal;
    }
    return std::nullopt;
}

Parsed<Step> ParseStepArgument(std::string_view text, const ArgumentWords& words) {
    // Plain "tick" plays one tick; "run" plays until idle and carries no count.
    if (text == "tick") return Step{Step::Kind::Tick, 0, 1};
    if (text == "run") return Step{Step::Kind::UntilIdle, 0, 0};
    const std::string argument(text);
    if (text.starts_with("tick*")) {
        // The count follows the five characters of "tick*": "tick*25" gives 25, while "tick*"
        // gives NotWhole and "tick*0" OutOfRange.
        const Parsed<long> count = WholeInRange(text.substr(5), 1, MaxTicksPerStep, argument, words.TickCount, words);
        if (const std::string* error = ErrorOf(count)) return *error;
        return Step{Step::Kind::Tick, 0, std::get<long>(count)};
    }
    if (text.starts_with("click:")) {
        // The button index follows the six characters of "click:", so "click:3" gives 3, carried
        // in the step's second field.
        const Parsed<long> index = WholeInRange(text.substr(6), 0, ModeCount - 1, argument, words.OptionIndex, words);
        if (const std::string* error = ErrorOf(index)) return *error;
        return Step{Step::Kind::Click, int(std::get<long>(index)), 0};
    }
    // Anything else, "Tick" or "click3" included, is not a step.
    return Filled(words.NotAStep, {text});
}

Parsed<int> ParseMode(std::string_view text, const ArgumentWords& words) {
    // The refusal names "--mode" and the given text, as "--mode 12", whichever tool reads it.
    const Parsed<long> mode = WholeInRange(text, 0, ModeCount - 1, "--mode " + std::string(text), words.Mode, words);
    if (const std::string* error = ErrorOf(mode)) return *error;
    return int(std::get<long>(mode));
}

Parsed<SourceSize> ParseSource(std::string_view text) {
    const std::string prefix = "--source " + std::string(text) + ": ";
    // The first x splits the text: "1200x800" gives "1200" and "800", while "1200x800x2" leaves
    // "800x2" as a height that is not a number.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return prefix + "wants WIDTHxHEIGHT in twips, as " + DesignSourceText();
    SourceSize size;
    for (const auto& [part, value, name] : {std::tuple{text.substr(0, cross), &size.Width, "width"},
                                            std::tuple{text.substr(cross + 1), &size.Height, "height"}}) {
        const auto number = DecimalNumber<float>(part);
        if (!number) return prefix + "the " + name + " is not a number";
        // Both readers accept "nan" and "inf", so the finite test is needed; the negated
        // comparison turns away 0 and negatives.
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
    // Written negated so that a NaN, for which both comparisons are false, is refused too; "0",
    // "1" and "0.25" pass.
    if (!value || !(*value >= 0.0 && *value <= 1.0)) {
        return "--at " + std::string(text) + ": the fraction must be a number from 0 to 1";
    }
    return *value;
}

namespace {

// A step kept at the end of `steps`.
std::function<ArgumentRefusal(std::string_view)> StepInto(std::vector<Step>& steps, const ArgumentWords& words) {
    // The lambda holds `steps` and `words` by reference, so both must outlive it; each step is
    // appended, keeping the order given.
    return [&steps, &words](std::string_view argument) -> ArgumentRefusal {
        Step step;
        if (ArgumentRefusal refusal = Keep(ParseStepArgument(argument, words), step)) return refusal;
        steps.push_back(step);
        return std::nullopt;
    };
}

// A path kept in `into`.
std::function<ArgumentRefusal(std::string_view)> PathInto(std::string& into) {
    return [&into](std::string_view value) -> ArgumentRefusal {
        // Any text is kept here; an empty one is refused earlier by the rule's Path flag.
        into = value;
        return std::nullopt;
    };
}

}  // namespace

Parsed<TraceOptions> ParseTraceArguments(const std::vector<std::string_view>& arguments) {
    TraceOptions options;
    // Help is given wherever it is asked for, as by every tool.
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    // The rule writes into `options` by reference; ReadByTable runs to its end before `options` is
    // returned.
    const std::vector<OptionRule> table{
        {"--source", false, "WIDTHxHEIGHT",
         [&](std::string_view value) { return Keep(ParseSource(value), options.Source); }},
    };
    if (ArgumentRefusal refusal = ReadByTable(arguments, 0, table, StepInto(options.Steps, EnglishArguments)))
        return *refusal;
    // A trace needs at least one step.
    if (options.Steps.empty()) return std::string("no steps: give at least one, as click:0 run");
    return options;
}

Parsed<CheckOptions> ParseCheckArguments(const std::vector<std::string_view>& arguments) {
    CheckOptions options;
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    const std::vector<OptionRule> table{
        {"--mode", false, "an option button",
         [&](std::string_view value) { return Keep(ParseMode(value), options.Mode); }},
        {"--source", false, "WIDTHxHEIGHT",
         [&](std::string_view value) { return Keep(ParseSource(value), options.Source); }},
        {"--report", true, "", PathInto(options.Report)},
    };
    // Every argument no rule names is taken as a pupil's file, in the order given.
    const auto file = [&](std::string_view value) -> ArgumentRefusal {
        if (value.empty()) return std::string("an empty file name");
        options.Files.emplace_back(value);
        return std::nullopt;
    };
    if (ArgumentRefusal refusal = ReadByTable(arguments, 0, table, file)) return *refusal;
    if (options.Files.empty()) return std::string("no files: give at least one pupil's file");
    // ParseSource allows up to LargestSource; here the size must also be whole twips of at most
    // 32767. The bound is tested first, so int() only meets values above 0 and at most 32767;
    // 1200.5 fails because int gives 1200.
    if (options.Source && (options.Source->Width > 32767.0F || options.Source->Height > 32767.0F ||
                           options.Source->Width != float(int(options.Source->Width)) ||
                           options.Source->Height != float(int(options.Source->Height)))) {
        return std::string("--source: whole twips, at most 32767 each, as the program's 16-bit counters take");
    }
    return options;
}

Parsed<RenderOptions> ParseRenderArguments(const std::vector<std::string_view>& arguments) {
    RenderOptions options;
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    // The help test comes first, since help needs no command.
    if (arguments.empty()) return std::string("no command: frames, animation, arrival or sheet");
    // The first argument is always the command, so "--out x frames" is refused as the command
    // "--out".
    options.Command = arguments[0];
    const bool runs = options.Command == "frames" || options.Command == "animation";
    if (!runs && options.Command != "arrival" && options.Command != "sheet") {
        return Quoted(options.Command) + ": not a command (frames, animation, arrival or sheet)";
    }
    // Fraction defaults to 0.5, so only this flag tells whether --at was given.
    bool hasAt = false;
    const std::vector<OptionRule> table{
        {"--out", true, "", PathInto(options.Out)},
        {"--mode", false, "", [&](std::string_view value) { return Keep(ParseMode(value), options.Mode); }},
        {"--at", false, "",
         [&](std::string_view value) {
             hasAt = true;
             return Keep(ParseFraction(value), options.Fraction);
         }},
    };
    // Reading starts at 1, past the command; free arguments are steps.
    if (ArgumentRefusal refusal = ReadByTable(arguments, 1, table, StepInto(options.Steps, EnglishArguments)))
        return *refusal;
    const std::string& command = options.Command;
    // Every command wants --out.
    if (options.Out.empty()) return command + ": wants --out PATH";
    // has_value() equal to !empty() means both or neither were given.
    if (runs && options.Mode.has_value() == !options.Steps.empty()) {
        return command + ": wants either --mode N or steps, not both and not neither";
    }
    if (command == "arrival" && (!options.Mode || !options.Steps.empty())) return command + ": wants --mode N alone";
    if (command == "sheet" && (options.Mode || !options.Steps.empty())) return command + ": takes no mode and no steps";
    if (command != "sheet" && hasAt) return command + ": --at is for sheet only";
    // Only frames and animation turn --mode N into its run; arrival keeps the mode as a number.
    if (options.Mode && runs) options.Steps = RunOfMode(*options.Mode);
    return options;
}

Parsed<LessonOptions> ParseLessonArguments(const std::vector<std::string_view>& arguments, const ArgumentWords& words) {
    LessonOptions options;
    if (AsksForHelp(arguments)) {
        options.Help = true;
        return options;
    }
    // Both grab options fill one target, and ReadByTable's by-name test does not catch "--grab a
    // --grab-canvas b"; the OneGrab refusal does, and canvasOnly records which option was given.
    const auto grab = [&options, &words](bool canvasOnly) {
        return [&options, &words, canvasOnly](std::string_view value) -> ArgumentRefusal {
            if (!options.Grab.empty()) return std::string(words.OneGrab);
            options.Grab = value;
            options.GrabCanvasOnly = canvasOnly;
            return std::nullopt;
        };
    };
    // A number named by its option and value in a refusal: "--tick x: ...".
    const auto whole = [&words](std::string_view option, std::string_view value, long low, long high,
                                std::string_view what) {
        return WholeInRange(value, low, high, std::string(option) + " " + std::string(value), what, words);
    };
    // Every parse here gets `words`, so each refusal reads in the caller's language.
    const std::vector<OptionRule> table{
        {"--mode", false, "", [&](std::string_view value) { return Keep(ParseMode(value, words), options.Mode); }},
        {"--tick", false, "",
         [&](std::string_view value) {
             return Keep(whole("--tick", value, 0, MaxTicksPerStep, words.Tick), options.Tick);
         }},
        {"--scale", false, "",
         [&](std::string_view value) -> ArgumentRefusal {
             long scale = 0;
             if (ArgumentRefusal refusal = Keep(whole("--scale", value, 1, LargestLessonScale, words.Scale), scale)) {
                 return refusal;
             }
             options.Scale = int(scale);
             return std::nullopt;
         }},
        {"--outlines", false, "",
         [&](std::string_view value) -> ArgumentRefusal {
             // Only the exact words "on" and "off"; "ON" or "1" is refused.
             if (value != "on" && value != "off") return Filled(words.OnOrOff, {"--outlines", value});
             options.Outlines = value == "on";
             return std::nullopt;
         }},
        {"--grab", true, "", grab(false)},
        {"--grab-canvas", true, "", grab(true)},
        {"--base", true, "", PathInto(options.Base)},
        {"--second", true, "", PathInto(options.Second)},
        {"--solution", true, "", PathInto(options.Solution)},
    };
    if (ArgumentRefusal refusal = ReadByTable(arguments, 0, table, StepInto(options.Steps, words), words))
        return *refusal;
    // Mode and steps together are refused; giving neither leaves the schedule empty.
    if (options.Mode && !options.Steps.empty()) return std::string(words.ModeOrSteps);
    // Base and Second come as a pair: one without the other is refused.
    if (options.Base.empty() != options.Second.empty()) return std::string(words.BothPictures);
    // --mode N becomes its run only after every check has passed.
    if (options.Mode) options.Steps = RunOfMode(*options.Mode);
    return options;
}

}  // namespace tovalesk
