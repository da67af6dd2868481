#pragma once
// A decimal while an operation is working on it: sign, digits and an exponent
// that may still leave the 32-bit range (BigDecimal checks it when the result
// is finished). Internal to BigDecimal.

#include <cstdint>

#include "framework/math/DigitArithmetic.h"
#include "framework/math/MathContext.h"

namespace fw {

struct DecimalParts {
    int sign = 0;
    digits::Digits digits{0};
    std::int64_t exponent = 0;

    std::int64_t length() const { return static_cast<std::int64_t>(digits.size()); }

    // Keeps the first `length` digits (none when it is 0 or less), raising
    // the exponent by the number dropped, and adds one unit in the last kept
    // place when the mode says so. A carry into a new leading digit cuts the
    // digits back to `length` and raises the exponent once more.
    void roundToLength(std::int64_t length, MathContext::RoundingMode mode);

    // Drops leading zeros; all zeros become the zero of sign 0, keeping the
    // exponent.
    void normalize();

    // Appends zeros, lowering the exponent to keep the value.
    void appendZeros(std::int64_t count);
};

}  // namespace fw
