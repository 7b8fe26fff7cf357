// tovalesk-trace: plays clicks and ticks against the engine and prints, one
// line each, what it did: the numbers behind every picture of a traversal.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Arguments.h"
#include "Decimal.h"
#include "ExitStatus.h"
#include "Layout.h"
#include "Modes.h"
#include "Playback.h"
#include "ProgramMain.h"
#include "RuntimeError.h"
#include "Twips.h"

namespace {

using namespace tovalesk;

// {last} the last option button, {ticks} the most ticks of one step, {largest}
// the largest source, {source} the program's own.
constexpr std::string_view HelpTemplate = R"(usage: tovalesk-trace [--source WIDTHxHEIGHT] STEP...

Plays clicks and ticks against the traversal engine and prints what it does,
one line each. Positions and sizes are in twips, 15 to a pixel.

steps:
  click:N   option button N (0 to {last}) is clicked: the mode is N, the timer runs
  tick      one timer tick (it does nothing while the timer is off)
  tick*K    K ticks, K from 1 to {ticks}
  run       ticks until the timer stops

options:
  --source WIDTHxHEIGHT  the extent a traversal covers, in twips, each above 0
                         and at most {largest} (the program's own is {source}).
                         A vertical mode overflows its 16-bit height on a source
                         more than 65400 twips high: the trace ends with an error.
  -h, --help             this text

output, one line each:
  tick T mode M                 the T-th tick of a traversal starts, in mode M
  paint LEFT TOP WIDTH HEIGHT   a rectangle painted ("full": the whole width or height)
  advance W H                   the counters after a tick
  reset                         the traversal ends: the base picture is back
  idle                          a tick while the timer is off
  error MESSAGE                 a run-time error ended the trace

exit status: 0 done; 2 bad arguments, or the output could not be written (one
line on standard error says why); 3 a run-time error in the engine.
)";

// Standard output, written through stdio and checked: the first failed write
// is remembered with its cause, and nothing more is written after it.
class Output {
public:
    void Line(const std::string& text) {
        if (errno_ != 0) return;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fputc('\n', stdout) == EOF) {
            errno_ = errno != 0 ? errno : EIO;
        }
    }

    // Flushes what is buffered; the cause of a failed write, or 0.
    int Finish() {
        if (errno_ == 0 && std::fflush(stdout) != 0) errno_ = errno != 0 ? errno : EIO;
        return errno_;
    }

private:
    int errno_ = 0;
};

std::string Size(const auto& size) { return size ? std::to_string(std::int64_t{*size}) : std::string("full"); }

// Prints, one line each, what the engine did on a tick: the tick and its
// mode before it, each rectangle as it is painted, then the counters'
// advance or the reset.
class TracePrinter {
public:
    TracePrinter(const TraversalState& state, Playback& playback, Output& out)
        : state_(state), playback_(playback), out_(out) {
        playback_.OnPaint = [this](const RevealRect& rect) {
            out_.Line("paint " + ShortestFixed(rect.Left) + ' ' + ShortestFixed(rect.Top) + ' ' + Size(rect.Width) +
                      ' ' + Size(rect.Height));
        };
    }

    // Before a tick: what it starts from.
    void Before() {
        before_ = state_;
        if (playback_.TimerEnabled()) {
            out_.Line("tick " + std::to_string(++tickInTraversal_) + " mode " + std::to_string(state_.TraversalMode));
        }
    }

    // After a tick that did not fail.
    void After(bool ran) {
        if (!ran) {
            out_.Line("idle");
        } else if (!playback_.TimerEnabled()) {
            out_.Line("reset");
            tickInTraversal_ = 0;
        } else if (state_.RevealWidth != before_.RevealWidth || state_.RevealHeight != before_.RevealHeight) {
            out_.Line("advance " + std::to_string(state_.RevealWidth.Value()) + ' ' +
                      std::to_string(state_.RevealHeight));
        }
    }

private:
    const TraversalState& state_;
    Playback& playback_;
    Output& out_;
    TraversalState before_;
    long tickInTraversal_ = 0;
};

// The help text with the design's and the parser's numbers filled in.
std::string Help() {
    std::string text(HelpTemplate);
    const std::pair<std::string_view, std::string> values[] = {
        {"{last}", std::to_string(ModeCount - 1)},
        {"{ticks}", std::to_string(MaxTicksPerStep)},
        {"{largest}", std::to_string(long(LargestSource))},
        {"{source}", DesignSourceText()},
    };
    for (const auto& [name, value] : values) text.replace(text.find(name), name.size(), value);
    return text;
}

int Finish(Output& out, int status) {
    if (const int cause = out.Finish(); cause != 0) {
        std::fprintf(stderr, "tovalesk-trace: cannot write the output: %s\n", std::strerror(cause));
        return ExitBadArguments;
    }
    return status;
}

int ToolMain(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const Parsed<TraceOptions> parsed = ParseTraceArguments(arguments);
    Output out;
    if (const std::string* error = ErrorOf(parsed)) {
        std::fprintf(stderr, "tovalesk-trace: %s (tovalesk-trace --help tells more)\n", error->c_str());
        return ExitBadArguments;
    }
    const TraceOptions& options = std::get<TraceOptions>(parsed);
    if (options.Help) {
        const std::string help = Help();
        out.Line(help.substr(0, help.size() - 1));
        return Finish(out, ExitDone);
    }

    // The program's own extent: its second picture box, border included.
    TraversalState state = IdleTraversalState(DesignPictureSize().Width, DesignPictureSize().Height);
    if (options.Source) {
        state.SourceWidth = options.Source->Width;
        state.SourceHeight = options.Source->Height;
    }
    Playback playback(state);
    TracePrinter printer(state, playback, out);
    // Every tick printed with what it started from and what it did; a tick
    // that fails still shows what it painted.
    try {
        playback.Play(
            options.Steps, [&](bool ran) { printer.After(ran); }, [&] { printer.Before(); });
    } catch (const RuntimeError& error) {
        out.Line(std::string("error ") + error.what());
        return Finish(out, ExitRuntimeError);
    }
    return Finish(out, ExitDone);
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-trace", ToolMain, argc, argv); }
