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

#include "ExitStatus.h"
#include "Layout.h"
#include "Modes.h"
#include "Playback.h"
#include "RuntimeError.h"
#include "Traversal.h"
#include "Twips.h"

namespace {

using namespace tovalesk;

// Larger sources would let one `run` print for hours.
constexpr float LargestSource = 1.0e6F;

constexpr const char* Usage =
    "usage: tovalesk-trace [--source WIDTHxHEIGHT] STEP...  (STEP: click:N with N 0-10, tick, tick*K, run)";

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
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

// Prints, one line each, what the engine did on a tick: the tick and its
// mode before it, each rectangle as it is painted, then the counters'
// advance or the reset.
class TracePrinter {
public:
    TracePrinter(const TraversalState& state, Playback& playback) : state_(state), playback_(playback) {
        playback_.OnPaint = [](const RevealRect& rect) {
            std::cout << "paint " << Shortest(rect.Left) << ' ' << Shortest(rect.Top) << ' ' << Size(rect.Width) << ' '
                      << Size(rect.Height) << '\n';
        };
    }

    // Before a tick: what it starts from.
    void Before() {
        before_ = state_;
        if (playback_.TimerEnabled()) std::cout << "tick " << ++tickInTraversal_ << " mode " << state_.TraversalMode << '\n';
    }

    // After a tick that did not fail.
    void After(bool ran) {
        if (!ran) {
            std::cout << "idle\n";
        } else if (!playback_.TimerEnabled()) {
            std::cout << "reset\n";
            tickInTraversal_ = 0;
        } else if (state_.RevealWidth != before_.RevealWidth || state_.RevealHeight != before_.RevealHeight) {
            std::cout << "advance " << state_.RevealWidth.Value() << ' ' << state_.RevealHeight << '\n';
        }
    }

private:
    const TraversalState& state_;
    Playback& playback_;
    TraversalState before_;
    long tickInTraversal_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << Usage << '\n';
        return 0;
    }
    // The program's own extent: its second picture box, border included.
    TraversalState state = IdleTraversalState(DesignPictureSize().Width, DesignPictureSize().Height);
    std::vector<Step> steps;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--source" && i + 1 < argc) {
            const auto source = ParseSource(argv[++i]);
            if (!source) {
                std::cerr << Usage << '\n';
                return ExitBadArguments;
            }
            std::tie(state.SourceWidth, state.SourceHeight) = *source;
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

    Playback playback(state);
    TracePrinter printer(state, playback);
    // Every tick printed with what it started from and what it did; a tick
    // that fails still shows what it painted.
    try {
        playback.Play(steps, [&](bool ran) { printer.After(ran); }, [&] { printer.Before(); });
    } catch (const RuntimeError& error) {
        std::cout << "error " << error.what() << '\n';
        return ExitRuntimeError;
    }
    return 0;
}
