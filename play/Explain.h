// The lesson's numbers as words: counters, twips and the continuation test,
// written out in Bulgarian with a decimal comma.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Traversal.h"

namespace tovalesk {

// A width or height in twips as the rectangle table shows it: the number, or
// the word for the picture's whole extent where it is absent.
std::string ExtentText(const std::optional<std::int64_t>& extent);

// The test with its numbers and its answer, for example
// "RevealHeight 1650 < 50 + 3135 / 2 = 1617,5 → не: край на обхождането".
std::string ContinuationText(const ContinuationTest& test);

}  // namespace tovalesk
