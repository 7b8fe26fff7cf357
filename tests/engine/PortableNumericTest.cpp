// The portable forms of the checked arithmetic, which the browser build uses,
// held against this machine's C++ library and floating-point status flags.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Numeric.h"

namespace tovalesk {
namespace {

std::string LibraryText(double value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr double Max = std::numeric_limits<double>::max();
constexpr double Inf = std::numeric_limits<double>::infinity();
const double QuietNaN = std::numeric_limits<double>::quiet_NaN();
const double SignallingNaN = std::numeric_limits<double>::signaling_NaN();

TEST(PortableShortestText, MatchesTheLibraryOnChosenValues) {
    // clang-format off
    const double values[] = {0.0, -0.0, 1.0, -1.0, 50.0, 75.0, 1500.0, 1567.5, 3135.0 / 2, 0.1, 1e-5, 1.5e-7,
                             100000.0, 123456.0, 1e21, 1e22, 1.2345678901234568e20, 5e-324,
                             std::numeric_limits<double>::min(), Max, -Max, 32767.5, -32768.5, 2.0 / 3,
                             Inf, -Inf, QuietNaN, -QuietNaN, SignallingNaN};
    // clang-format on
    for (const double value : values)
        EXPECT_EQ(portable::ShortestText(value), LibraryText(value)) << LibraryText(value);
}

TEST(PortableShortestText, MatchesTheLibraryOnRandomBitsAndShortDecimals) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200000; ++i) {
        const double value = FromBits(random());
        ASSERT_EQ(portable::ShortestText(value), LibraryText(value));
    }
    // Numbers with few digits at every scale, where fixed and scientific
    // forms come close in length.
    std::uniform_int_distribution<int> digits(1, 99999);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int i = 0; i < 100000; ++i) {
        const double value = digits(random) * std::pow(10.0, scale(random));
        ASSERT_EQ(portable::ShortestText(value), LibraryText(value));
    }
}

// The faults the hardware flags raise for an addition.
bool HardwareFaults(double a, double b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double left = a;
    volatile double right = b;
    const volatile double sum = left + right;
    static_cast<void>(sum);
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
}

struct AdditionCase {
    const char* Name;
    double A;
    double B;
};

TEST(PortableAdditionFaults, AgreeWithTheHardwareFlags) {
    const AdditionCase cases[] = {
        {"counters", 50, 75},
        {"largest sum", Max, 0},
        {"overflow", Max, Max},
        {"negative overflow", -Max, -Max},
        {"infinite operand", Inf, 1},
        {"infinities of one sign", Inf, Inf},
        {"infinities of opposite signs", Inf, -Inf},
        {"quiet NaN", QuietNaN, 1},
        {"signalling NaN", 50, SignallingNaN},
        {"signalling NaN first", SignallingNaN, 75},
        {"both NaN", QuietNaN, SignallingNaN},
        {"subnormal", 5e-324, 5e-324},
    };
    for (const AdditionCase& c : cases) {
        const bool hardware = HardwareFaults(c.A, c.B);
        volatile double left = c.A;
        volatile double right = c.B;
        EXPECT_EQ(portable::AdditionFaults(c.A, c.B, left + right), hardware) << c.Name;
    }
    // The table has both answers, so that neither form can pass by always giving one.
    EXPECT_TRUE(HardwareFaults(Max, Max));
    EXPECT_FALSE(HardwareFaults(50, 75));
}

}  // namespace
}  // namespace tovalesk
