// Prints what the checked arithmetic answers for a table of operands: the sum
// or the run-time error, one line each. Built natively and for the browser,
// the two outputs must be the same.
#include <cstdio>
#include <limits>
#include <string>

#include "Numeric.h"
#include "RuntimeError.h"

namespace {

using namespace tovalesk;

template <typename Operation>
void Line(const char* name, Operation operation) {
    std::string outcome;
    try {
        outcome = operation();
    } catch (const RuntimeError& error) {
        outcome =
            std::string(error.Kind() == RuntimeErrorKind::Overflow ? "overflow: " : "floating-point: ") + error.what();
    }
    std::printf("%s -> %s\n", name, outcome.c_str());
}

}  // namespace

int main() {
    constexpr double Max = std::numeric_limits<double>::max();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double quietNaN = std::numeric_limits<double>::quiet_NaN();
    const double signallingNaN = std::numeric_limits<double>::signaling_NaN();
    struct Addition {
        const char* Name;
        double A;
        double B;
    };
    const Addition additions[] = {
        {"50 + 75", 50, 75},
        {"height past 16 bits", 32725, 75},
        {"max + max", Max, Max},
        {"-max + -max", -Max, -Max},
        {"inf + 1", Inf, 1},
        {"inf + -inf", Inf, -Inf},
        {"quiet NaN + 1", quietNaN, 1},
        {"50 + signalling NaN", 50, signallingNaN},
        {"0.1 + 0.2", 0.1, 0.2},
        {"1e21 + 1.5e20", 1e21, 1.5e20},
        {"tiny", 5e-324, 1e-320},
    };
    for (const Addition& a : additions) {
        // The advance of the diagonal modes: a checked sum, back to 16 bits.
        Line(a.Name, [&a] {
            const double sum = AddDoubleChecked(a.A, a.B);
            return std::to_string(ToInteger16(sum));
        });
    }
    Line("32767 + 1 in 16 bits", [] { return std::to_string(AddInteger16(32767, 1)); });
    Line("-32768 + -1 in 16 bits", [] { return std::to_string(AddInteger16(-32768, -1)); });
    Line("32767.5 to 16 bits", [] { return std::to_string(ToInteger16(32767.5)); });
    Line("32766.5 to 16 bits", [] { return std::to_string(ToInteger16(32766.5)); });
    Line("1567.5 to 16 bits", [] { return std::to_string(ToInteger16(1567.5)); });
    return 0;
}
