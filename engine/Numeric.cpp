// Checked arithmetic of the counters.
#include "Numeric.h"

#include <array>
#include <cfenv>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>

#include "RuntimeError.h"

namespace tovalesk {
namespace {

// The shortest text that reads back as the same number.
std::string Text(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

}  // namespace

std::int16_t AddInteger16(std::int16_t value, std::int16_t addend) {
    const int sum = value + addend;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) {
        throw RuntimeError(RuntimeErrorKind::Overflow,
                           "Overflow: " + std::to_string(value) + " + " + std::to_string(addend) +
                               " does not fit in a 16-bit integer");
    }
    return static_cast<std::int16_t>(sum);
}

double AddDoubleChecked(double a, double b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // Volatile keeps the compiler from folding the addition away from the test.
    volatile double left = a;
    volatile double right = b;
    const double sum = left + right;
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
        throw RuntimeError(RuntimeErrorKind::FloatingPoint, "Floating-point error in " + Text(a) + " + " + Text(b));
    }
    return sum;
}

std::int16_t ToInteger16(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw RuntimeError(RuntimeErrorKind::Overflow,
                           "Overflow: " + Text(value) + " does not fit in a 16-bit integer");
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tovalesk
