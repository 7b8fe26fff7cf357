// Checked arithmetic of the counters: a 16-bit addition that fails instead of
// wrapping, a double addition whose floating-point status is tested, and the
// range-checked way back from double to 16 bits.
#pragma once

#include <cstdint>
#include <string>

namespace tovalesk {

// value + addend in 16 bits; raises an overflow error instead of wrapping.
std::int16_t AddInteger16(std::int16_t value, std::int16_t addend);

// a + b in double precision; raises a floating-point error when the addition
// signals an invalid operation, a division by zero or an overflow.
double AddDoubleChecked(double a, double b);

// The nearest 16-bit integer (halves to even); raises an overflow error when
// it lies outside -32768 to 32767 or the value is not a number.
std::int16_t ToInteger16(double value);

// The forms of the above for a C++ library without floating-point to_chars or
// a machine without floating-point status flags (WebAssembly has neither).
// Always built, so that a native build can hold them against the library's
// own answers; used only where the library or the machine lacks them.
namespace portable {

// The fewest significant digits of a finite value that read back as the
// same number: as a double, or with `asFloat` as a float (nine digits
// always do for a float, seventeen for a double).
struct FewestDigits {
    std::string Scientific;  // as printf's %e writes them: "-1.6175e+03"
    int Count = 1;           // how many significant digits
    int Exponent = 0;        // the power of ten of the first
};
FewestDigits ShortestDigits(double value, bool asFloat);

// Those digits written out in fixed form, with no exponent. A whole number
// is written exactly, as the library does: as many digits, not padded with
// zeros.
std::string FixedForm(double value, const FewestDigits& digits);

// The shortest decimal text that reads back as the same number, in the form
// std::to_chars gives it without a format: fixed or scientific, whichever is
// shorter, fixed on a tie; "nan", "-nan", "inf" and "-inf" for the rest.
std::string ShortestText(double value);

// Whether the addition a + b = sum raised a status flag that counts as a
// fault: invalid (a signalling NaN operand, or infinities of opposite signs)
// or overflow (finite operands, an infinite sum). A division by zero cannot
// come from an addition. A quiet NaN operand raises nothing, as on hardware.
bool AdditionFaults(double a, double b, double sum);

}  // namespace portable
}  // namespace tovalesk
