// Parsing the steps of a sequence of clicks and ticks.
#include "Playback.h"

#include <charconv>
#include <system_error>

namespace tovalesk {
namespace {

std::optional<long> ParseWhole(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Step> ParseStep(std::string_view text) {
    if (text == "tick") return Step{Step::Kind::Tick, 1};
    if (text == "run") return Step{Step::Kind::Run, 0};
    if (text.starts_with("tick*")) {
        const auto count = ParseWhole(text.substr(5));
        if (!count || *count < 0) return std::nullopt;
        return Step{Step::Kind::Tick, *count};
    }
    if (text.starts_with("click:")) {
        const auto index = ParseWhole(text.substr(6));
        if (!index || !IsTraversalMode(int(*index))) return std::nullopt;
        return Step{Step::Kind::Click, *index};
    }
    return std::nullopt;
}

}  // namespace tovalesk
