// Numbers as the tools and the lesson write them.
#include "Decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <version>

#include "Numeric.h"

namespace tovalesk {

namespace portable {

std::string ShortestFixed(float value) {
    value += 0.0F;  // a negative zero becomes 0
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return FixedForm(double(value), ShortestDigits(double(value), true));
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
