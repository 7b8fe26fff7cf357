// Checked arithmetic of the counters.
#include "Numeric.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <version>

#include "RuntimeError.h"

// Where the library has floating-point to_chars and the machine has status
// flags, the engine uses them; elsewhere it uses the portable forms, which a
// native test holds against the library and the hardware.
#if defined(__cpp_lib_to_chars)
#define TOVALESK_NATIVE_TO_CHARS 1
#else
#define TOVALESK_NATIVE_TO_CHARS 0
#endif
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
#define TOVALESK_NATIVE_FLOAT_STATUS 1
#else
#define TOVALESK_NATIVE_FLOAT_STATUS 0
#endif

namespace tovalesk {
namespace portable {

// Precision rises one digit at a time until the printed text reads back equal, as a float when
// asFloat is set. For 1617.5, "%.4e" gives "1.6175e+03" first, so Count is 5 and Exponent is 3. If
// no precision matches, the loop ends one past most; min brings Count back to most, and the text
// kept is the last one printed.
FewestDigits ShortestDigits(double value, bool asFloat) {
    const int most = asFloat ? 9 : 17;
    std::array<char, 40> scientific{};
    int count = 1;
    for (; count <= most; ++count) {
        std::snprintf(scientific.data(), scientific.size(), "%.*e", count - 1, value);
        const bool same = asFloat ? std::strtof(scientific.data(), nullptr) == static_cast<float>(value)
                                  : std::strtod(scientific.data(), nullptr) == value;
        if (same) break;
    }
    FewestDigits digits;
    digits.Scientific = scientific.data();
    digits.Count = std::min(count, most);
    // The exponent is read from the text after the 'e', so "1.6175e+03" gives 3.
    digits.Exponent = std::atoi(digits.Scientific.c_str() + digits.Scientific.find('e') + 1);
    return digits;
}

std::string FixedForm(double value, const FewestDigits& digits) {
    // An exponent of at least Count - 1 puts every significant digit before the point, so the
    // value is whole and "%.0f" writes it out exactly. The 400-byte buffer holds the roughly 309
    // digits of the largest double.
    if (digits.Exponent >= digits.Count - 1) {
        std::array<char, 400> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", value);
        return whole.data();
    }
    const std::string& science = digits.Scientific;
    const bool negative = science.front() == '-';
    const std::size_t e = science.find('e');
    // The sign and the point are stripped, leaving only the significant digits.
    std::string mantissa = science.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const std::string sign = negative ? "-" : "";
    if (digits.Exponent >= 0) {
        const auto whole = static_cast<std::size_t>(digits.Exponent) + 1;
        // The first Exponent + 1 digits go before the point: "16175" with exponent 3 gives
        // "1617.5".
        return sign + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
    // A negative exponent needs -Exponent - 1 zeros after "0.": "5e-02" gives "0.05".
    return sign + "0." + std::string(static_cast<std::size_t>(-digits.Exponent - 1), '0') + mantissa;
}

std::string ShortestText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const FewestDigits digits = ShortestDigits(value, false);
    std::string fixed = FixedForm(value, digits);
    // The fixed form wins ties. For 1e+20, the 21 digits of "100000000000000000000" lose to
    // "1e+20".
    return fixed.size() <= digits.Scientific.size() ? fixed : digits.Scientific;
}

namespace {

// A signalling NaN has the quiet bit, the top bit of the fraction, clear.
bool IsSignalling(double value) {
    constexpr std::uint64_t QuietBit = std::uint64_t{1} << 51;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);  // the browser's library has no std::bit_cast
    // The isnan test is needed because infinities and many finite values also have bit 51 clear.
    return std::isnan(value) && (bits & QuietBit) == 0;
}

}  // namespace

bool AdditionFaults(double a, double b, double sum) {
    // A NaN sum from two non-NaN operands can only come from infinities of opposite signs.
    const bool invalid = IsSignalling(a) || IsSignalling(b) || (std::isnan(sum) && !std::isnan(a) && !std::isnan(b));
    // An infinite operand passing through to the sum is not an overflow.
    const bool overflow = std::isinf(sum) && std::isfinite(a) && std::isfinite(b);
    return invalid || overflow;
}

}  // namespace portable

namespace {

// The shortest text that reads back as the same number.
std::string Text(double value) {
#if TOVALESK_NATIVE_TO_CHARS
    // Without a format, to_chars gives the shortest text that reads back as the same value. 32
    // characters hold the longest such form of a double.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
#else
    return portable::ShortestText(value);
#endif
}

}  // namespace

std::int16_t AddInteger16(std::int16_t value, std::int16_t addend) {
    // Both operands are promoted to int, so the sum cannot wrap before it is checked. For example,
    // 32767 + 1 is 32768, which is above the maximum and throws.
    const int sum = value + addend;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) {
        const std::string left = std::to_string(value);
        const std::string right = std::to_string(addend);
        throw RuntimeError(RuntimeErrorKind::Overflow,
                           "Overflow: " + left + " + " + right + " does not fit in a 16-bit integer", {left, right});
    }
    return static_cast<std::int16_t>(sum);
}

double AddDoubleChecked(double a, double b) {
#if TOVALESK_NATIVE_FLOAT_STATUS
    // Flags left by earlier operations are cleared, so only this addition's flags are tested.
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
    // Volatile keeps the compiler from folding the addition away from the
    // test, or moving it past the test: the sum is stored before the flags
    // are read.
    volatile double left = a;
    volatile double right = b;
    volatile double stored = left + right;
    const double sum = stored;
#if TOVALESK_NATIVE_FLOAT_STATUS
    const bool faults = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
#else
    const bool faults = portable::AdditionFaults(a, b, sum);
#endif
    if (faults) {
        // The operands are written in their shortest form, so the report shows numbers that read
        // back as the values added.
        const std::string first = Text(a);
        const std::string second = Text(b);
        throw RuntimeError(RuntimeErrorKind::FloatingPoint, "Floating-point error in " + first + " + " + second,
                           {first, second});
    }
    return sum;
}

std::int16_t ToInteger16(double value) {
    // nearbyint rounds in the current rounding mode without raising the inexact flag. In the
    // default mode, 32766.5 gives 32766 and 32767.5 gives 32768, which throws.
    const double rounded = std::nearbyint(value);
    // The test is written negated because every comparison with a NaN is false, so a NaN fails it
    // and throws too.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
        const std::string text = Text(value);
        throw RuntimeError(RuntimeErrorKind::Overflow, "Overflow: " + text + " does not fit in a 16-bit integer",
                           {text});
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tovalesk
