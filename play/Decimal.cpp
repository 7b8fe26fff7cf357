// Numbers as the tools and the lesson write them.
#include "Decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace tovalesk {

namespace portable {

std::string ShortestFixed(float value) {
    value += 0.0F;  // a negative zero becomes 0
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The fewest significant digits that read back as the same float.
    std::array<char, 40> scientific{};
    // Nine always do.
    int digits = 1;
    for (; digits <= 9; ++digits) {
        std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1, double(value));
        if (std::strtof(scientific.data(), nullptr) == value) break;
    }
    const std::string science = scientific.data();
    const std::size_t e = science.find('e');
    const int exponent = std::atoi(science.c_str() + e + 1);
    const bool negative = science.front() == '-';
    std::string mantissa = science.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    mantissa.erase(mantissa.find('.') == std::string::npos ? mantissa.size() : mantissa.find('.'), 1);
    // A whole number is written exactly, as the library does: as many
    // digits, not padded with zeros.
    if (exponent >= digits - 1) {
        std::array<char, 64> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", double(value));
        return whole.data();
    }
    std::string fixed = negative ? "-" : "";
    if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        return fixed + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
    return fixed + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
}

}  // namespace portable

std::string ShortestFixed(float value) {
#if defined(__cpp_lib_to_chars)
    std::array<char, 64> text{};
    // Adding zero turns a negative zero into 0.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value + 0.0F, std::chars_format::fixed);
    return std::string(text.data(), result.ptr);
#else
    return portable::ShortestFixed(value);
#endif
}

std::string DecimalComma(float value) {
    std::string text = ShortestFixed(value);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

}  // namespace tovalesk
