// Checked arithmetic of the counters: a 16-bit addition that fails instead of
// wrapping, a double addition whose floating-point status is tested, and the
// range-checked way back from double to 16 bits.
#pragma once

#include <cstdint>

namespace tovalesk {

// value + addend in 16 bits; raises an overflow error instead of wrapping.
std::int16_t AddInteger16(std::int16_t value, std::int16_t addend);

// a + b in double precision; raises a floating-point error when the addition
// signals an invalid operation, a division by zero or an overflow.
double AddDoubleChecked(double a, double b);

// The nearest 16-bit integer (halves to even); raises an overflow error when
// it lies outside -32768 to 32767 or the value is not a number.
std::int16_t ToInteger16(double value);

}  // namespace tovalesk
