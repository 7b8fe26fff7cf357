// The one error type of the engine: a run-time error raised where something
// fails and left to the window's edge, which reports it and ends the program.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tovalesk {

enum class RuntimeErrorKind {
    Overflow,       // a 16-bit counter would leave -32768 to 32767
    FloatingPoint,  // an invalid operation, a division by zero or an overflow in double precision
    ToolkitCall,    // a toolkit operation reported failure
};

// The message is the error in English, for the tools' output and logs; the
// operands are what the user's report is written from, in the user's
// language: the two numbers of a failed sum, the one number that did not fit,
// or the toolkit operation and the toolkit's reason.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(RuntimeErrorKind kind, const std::string& message, std::vector<std::string> operands = {})
        : std::runtime_error(message), kind_(kind), operands_(std::move(operands)) {}

    RuntimeErrorKind Kind() const noexcept { return kind_; }
    const std::vector<std::string>& Operands() const noexcept { return operands_; }

private:
    RuntimeErrorKind kind_;
    std::vector<std::string> operands_;
};

}  // namespace tovalesk
