// Numbers as the tools and the lesson write them: the shortest decimal that
// reads back as the same float, never in exponent form.
#pragma once

#include <string>

namespace tovalesk {

// 1617.5, 4170, 0.1: the fewest digits that read back as the same float;
// a negative zero is written 0.
std::string ShortestFixed(float value);

// The same with a decimal comma, as Bulgarian writes it: 1617,5.
std::string DecimalComma(float value);

namespace portable {

// ShortestFixed for a C++ library without floating-point to_chars (the
// browser's); always built, so that a native test can hold it against the
// library's own answers.
std::string ShortestFixed(float value);

}  // namespace portable
}  // namespace tovalesk
