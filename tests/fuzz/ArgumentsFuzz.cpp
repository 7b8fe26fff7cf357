// libFuzzer targets for the companion tools' command lines. The input is a
// command line, its arguments split at NUL and newline bytes; one build of
// this file per parser (TOVALESK_FUZZ_STEPS, _TRACE, _RENDER or _LESSON). Whatever the
// input, the parser must return a value that keeps its promises or an error
// that names what it refused; a sanitizer or a failed promise stops the run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "LessonPlayer.h"
#include "Modes.h"

namespace {

using namespace tovalesk;

// Traps instead of returning, so libFuzzer records the input as a crash whichever sanitizer the
// build uses.
void Require(bool promise) {
    if (!promise) __builtin_trap();
}

// Each kind of step has its own promise: a click names a traversal mode, and a tick count lies in
// 1..MaxTicksPerStep. Marked maybe_unused because each build uses only the checks its parser
// needs.
[[maybe_unused]] void CheckStep(const Step& step) {
    switch (step.What) {
        case Step::Kind::Click: Require(IsTraversalMode(step.Button)); break;
        case Step::Kind::Tick: Require(step.Ticks >= 1 && step.Ticks <= MaxTicksPerStep); break;
        case Step::Kind::UntilIdle: break;
    }
}

// isfinite turns away NaN and infinity, and the upper bound is LargestSource.
[[maybe_unused]] void CheckSize(float size) { Require(std::isfinite(size) && size > 0.0F && size <= LargestSource); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The views pushed below point into this string, so it must outlive every parse call in this
    // function.
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    std::size_t start = 0;
    // The loop runs one past the end, so the last argument is kept even without a separator.
    // Adjacent separators give empty arguments, which the parsers must handle too: "a\n\nb" gives
    // "a", "" and "b", and an empty input gives one empty argument.
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\0' || input[i] == '\n') {
            arguments.emplace_back(input.data() + start, i - start);
            start = i + 1;
        }
    }
#if defined(TOVALESK_FUZZ_STEPS)
    for (const std::string_view argument : arguments) {
        // In this build each argument is parsed as a step on its own, so a single bad argument
        // cannot hide behind good ones.
        const Parsed<Step> step = ParseStepArgument(argument);
        if (const std::string* error = ErrorOf(step)) {
            // A refusal must say something: an empty message counts as a broken promise.
            Require(!error->empty());
        } else {
            CheckStep(std::get<Step>(step));
        }
    }
#elif defined(TOVALESK_FUZZ_TRACE)
    const Parsed<TraceOptions> parsed = ParseTraceArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) {
        Require(!error->empty());
    } else if (const TraceOptions& options = std::get<TraceOptions>(parsed); !options.Help) {
        // A trace parsed without error must have a schedule to run.
        Require(!options.Steps.empty());
        for (const Step& step : options.Steps) CheckStep(step);
        if (options.Source) {
            CheckSize(options.Source->Width);
            CheckSize(options.Source->Height);
        }
    }
#elif defined(TOVALESK_FUZZ_RENDER)
    const Parsed<RenderOptions> parsed = ParseRenderArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) {
        Require(!error->empty());
    } else if (const RenderOptions& options = std::get<RenderOptions>(parsed); !options.Help) {
        Require(!options.Out.empty());
        Require(options.Fraction >= 0.0 && options.Fraction <= 1.0);
        if (options.Mode) Require(IsTraversalMode(*options.Mode));
        for (const Step& step : options.Steps) CheckStep(step);
        // The frames and animation commands run a schedule and so need steps. Arrival needs a
        // mode, and sheet needs neither.
        const bool runs = options.Command == "frames" || options.Command == "animation";
        Require(runs || options.Command == "arrival" || options.Command == "sheet");
        Require(!runs || !options.Steps.empty());
        Require(options.Command != "arrival" || options.Mode.has_value());
    }
#elif defined(TOVALESK_FUZZ_LESSON)
    const Parsed<LessonOptions> parsed = ParseLessonArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) {
        Require(!error->empty());
    } else if (const LessonOptions& options = std::get<LessonOptions>(parsed); !options.Help) {
        for (const Step& step : options.Steps) CheckStep(step);
        // A mode given on the lesson's command line comes with exactly two steps.
        if (options.Mode) Require(IsTraversalMode(*options.Mode) && options.Steps.size() == 2);
        if (options.Tick) Require(*options.Tick >= 0 && *options.Tick <= MaxTicksPerStep);
        if (options.Scale) Require(*options.Scale >= 1 && *options.Scale <= LargestLessonScale);
    }
#else
#error "choose a parser: TOVALESK_FUZZ_STEPS, _TRACE, _RENDER or _LESSON"
#endif
    // Returning 0 lets libFuzzer keep the input in its corpus when it finds it useful.
    return 0;
}
