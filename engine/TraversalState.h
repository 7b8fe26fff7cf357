// The traversal state and the painted unit: the five variables that drive a
// traversal, the whole number that RevealWidth is, and one reveal rectangle.
#pragma once

#include <cstdint>
#include <optional>

namespace tovalesk {

// A whole number that starts as a 16-bit integer and widens when a sum leaves
// that range, first to 32 bits and then to 64, instead of failing.
class WholeNumber {
public:
    constexpr WholeNumber() = default;
    constexpr explicit WholeNumber(std::int16_t value) : value_(value) {}

    constexpr std::int64_t Value() const { return value_; }
    // How many bits the value is held in: 16, 32 or 64.
    constexpr int Bits() const { return bits_; }

    constexpr WholeNumber Plus(std::int16_t addend) const {
        WholeNumber sum;
        sum.value_ = value_ + addend;
        sum.bits_ = bits_;
        while (sum.bits_ < 64 && !FitsIn(sum.value_, sum.bits_)) sum.bits_ *= 2;
        return sum;
    }

    friend constexpr bool operator==(const WholeNumber&, const WholeNumber&) = default;

private:
    static constexpr bool FitsIn(std::int64_t value, int bits) {
        const std::int64_t limit = std::int64_t{1} << (bits - 1);
        return value >= -limit && value < limit;
    }

    std::int64_t value_ = 0;
    int bits_ = 16;
};

inline constexpr std::int16_t StartRevealWidth = 100;
inline constexpr std::int16_t StartRevealHeight = 50;

// The window's module-level variables, in their order. Between traversals the
// counters hold their start values; during one they only grow.
struct TraversalState {
    WholeNumber RevealWidth{StartRevealWidth};
    std::int16_t RevealHeight = StartRevealHeight;
    // The outer size of the hidden second picture box, border included, read
    // once at load. The engine covers this extent, not the picture's own size.
    float SourceHeight = 0.0F;
    float SourceWidth = 0.0F;
    // Zero until the first click; only the option buttons change it.
    std::int16_t TraversalMode = 0;
};

// One rectangle of the second picture, in twips, copied unscaled to the same
// place on the canvas. An absent width or height means the picture's full
// width or height, and then the left or top is 0.
struct RevealRect {
    float Left = 0.0F;
    float Top = 0.0F;
    std::optional<std::int64_t> Width;
    std::optional<std::int16_t> Height;

    friend bool operator==(const RevealRect&, const RevealRect&) = default;
};

}  // namespace tovalesk
