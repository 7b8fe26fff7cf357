// The one error type of the engine: a run-time error raised where something
// fails and left to the window's edge, which reports it and ends the program.
#pragma once

#include <stdexcept>
#include <string>

namespace tovalesk {

enum class RuntimeErrorKind {
    Overflow,       // a 16-bit counter would leave -32768 to 32767
    FloatingPoint,  // an invalid operation, a division by zero or an overflow in double precision
    ToolkitCall,    // a toolkit operation reported failure
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(RuntimeErrorKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}

    RuntimeErrorKind Kind() const noexcept { return kind_; }

private:
    RuntimeErrorKind kind_;
};

}  // namespace tovalesk
