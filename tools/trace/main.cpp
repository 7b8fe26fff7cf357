// tovalesk-trace: plays clicks and ticks against the engine and prints, one
// line each, what it did: the numbers behind every picture of a traversal.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "Modes.h"
#include "RuntimeError.h"
#include "TestToolkits.h"
#include "Traversal.h"

namespace {

using namespace tovalesk;

constexpr int ExitBadArguments = 2;
constexpr int ExitRuntimeError = 3;
constexpr float DefaultSourceWidth = 4170.0F;
constexpr float DefaultSourceHeight = 3135.0F;
// Larger sources would let one `run` print for hours; the program's own is 4170 x 3135.
constexpr float LargestSource = 1.0e6F;

constexpr const char* Usage =
    "usage: tovalesk-trace [--source WIDTHxHEIGHT] STEP...  (STEP: click:N with N 0-10, tick, tick*K, run)";

struct Step {
    enum class Kind { Click, Tick, Run } What;
    long Count = 1;  // option index for a click, number of ticks for a tick
};

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Step> ParseStep(std::string_view arg) {
    if (arg == "tick") return Step{Step::Kind::Tick, 1};
    if (arg == "run") return Step{Step::Kind::Run, 0};
    if (arg.starts_with("tick*")) {
        const auto count = ParseNumber<long>(arg.substr(5));
        if (!count || *count < 0) return std::nullopt;
        return Step{Step::Kind::Tick, *count};
    }
    if (arg.starts_with("click:")) {
        const auto index = ParseNumber<long>(arg.substr(6));
        if (!index || !IsTraversalMode(int(*index))) return std::nullopt;
        return Step{Step::Kind::Click, *index};
    }
    return std::nullopt;
}

std::optional<std::pair<float, float>> ParseSource(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber<float>(text.substr(0, cross));
    const auto height = ParseNumber<float>(text.substr(cross + 1));
    const auto sensible = [](std::optional<float> v) { return v && std::isfinite(*v) && *v > 0 && *v <= LargestSource; };
    if (!sensible(width) || !sensible(height)) return std::nullopt;
    return std::pair{*width, *height};
}

// The shortest decimal that reads back as the same number, never in exponent form.
std::string Shortest(float value) {
    std::array<char, 64> text{};
    // Adding zero turns a negative zero into 0.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value + 0.0F, std::chars_format::fixed);
    return std::string(text.data(), result.ptr);
}

std::string Shortest(std::int64_t value) { return std::to_string(value); }

std::string Size(const auto& size) { return size ? Shortest(std::int64_t{*size}) : std::string("full"); }

// Drives the engine as the window does: a click sets the mode and starts the
// timer, a tick runs one step while the timer is on.
class TracePlayer {
public:
    TracePlayer(float sourceWidth, float sourceHeight) {
        state_.SourceWidth = sourceWidth;
        state_.SourceHeight = sourceHeight;
    }

    void Click(int index) {
        state_.TraversalMode = std::int16_t(index);
        toolkit_.TimerEnabled = true;
    }

    void Tick() {
        if (!toolkit_.TimerEnabled) {
            std::cout << "idle\n";
            return;
        }
        std::cout << "tick " << ++tickInTraversal_ << " mode " << state_.TraversalMode << '\n';
        const TraversalState before = state_;
        const std::size_t firstCall = toolkit_.Calls.size();
        try {
            TraversalStep(state_, toolkit_);
        } catch (...) {
            PrintPaints(firstCall);
            throw;
        }
        PrintPaints(firstCall);
        if (!toolkit_.TimerEnabled) {
            std::cout << "reset\n";
            tickInTraversal_ = 0;
        } else if (state_.RevealWidth != before.RevealWidth || state_.RevealHeight != before.RevealHeight) {
            std::cout << "advance " << state_.RevealWidth.Value() << ' ' << state_.RevealHeight << '\n';
        }
    }

    bool TimerEnabled() const { return toolkit_.TimerEnabled; }

private:
    void PrintPaints(std::size_t firstCall) const {
        for (std::size_t i = firstCall; i < toolkit_.Calls.size(); ++i) {
            const ToolkitCall& call = toolkit_.Calls[i];
            if (call.What != ToolkitCall::Kind::PaintSecondPicture) continue;
            std::cout << "paint " << Shortest(call.Rect.Left) << ' ' << Shortest(call.Rect.Top) << ' '
                      << Size(call.Rect.Width) << ' ' << Size(call.Rect.Height) << '\n';
        }
    }

    TraversalState state_;
    RecordingToolkit toolkit_;
    long tickInTraversal_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << Usage << '\n';
        return 0;
    }
    float sourceWidth = DefaultSourceWidth;
    float sourceHeight = DefaultSourceHeight;
    std::vector<Step> steps;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--source" && i + 1 < argc) {
            const auto source = ParseSource(argv[++i]);
            if (!source) {
                std::cerr << Usage << '\n';
                return ExitBadArguments;
            }
            std::tie(sourceWidth, sourceHeight) = *source;
            continue;
        }
        const auto step = ParseStep(arg);
        if (!step) {
            std::cerr << Usage << '\n';
            return ExitBadArguments;
        }
        steps.push_back(*step);
    }
    if (steps.empty()) {
        std::cerr << Usage << '\n';
        return ExitBadArguments;
    }

    TracePlayer player(sourceWidth, sourceHeight);
    try {
        for (const Step& step : steps) {
            switch (step.What) {
                case Step::Kind::Click: player.Click(int(step.Count)); break;
                case Step::Kind::Tick:
                    for (long k = 0; k < step.Count; ++k) player.Tick();
                    break;
                case Step::Kind::Run:
                    while (player.TimerEnabled()) player.Tick();
                    break;
            }
        }
    } catch (const RuntimeError& error) {
        std::cout << "error " << error.what() << '\n';
        return ExitRuntimeError;
    }
    return 0;
}
