#pragma once
// The error raised by decimal arithmetic that cannot be carried out: division
// by zero, a rounding that would lose digits under ROUND_UNNECESSARY, an
// exponent beyond 32 bits, a power out of range.

#include <stdexcept>
#include <string>

namespace fw {

class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fw
