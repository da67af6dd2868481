/*
 * Rounds, normalizes and extends a decimal in place, moving the exponent to match each change in
 * digit count. Rounding counts leading zeros as digits, so stripping them earlier changes which
 * digits survive. It can also leave only zeros under a non-zero sign (005 cut down to two digits),
 * which normalize() then settles.
 */
#include "framework/math/DecimalParts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/math/ArithmeticError.h"

namespace fw {

void DecimalParts::roundToLength(std::int64_t keep, MathContext::RoundingMode mode) {
    std::int64_t dropped = length() - keep;
    if (dropped <= 0) return;

    // The first dropped digit; when even the first kept place lies beyond
    // the digits (keep < 0) it is an implied zero.
    int first = keep >= 0 ? digits[static_cast<std::size_t>(keep)] : 0;
    // Both tests must read the dropped digits before the resize below discards them.
    bool droppedNonZero = digits::anyNonZeroFrom(digits, keep);
    bool nonZeroAfterFirst = keep >= 0 && digits::anyNonZeroFrom(digits, keep + 1);
    bool lastKeptOdd = keep > 0 && digits[static_cast<std::size_t>(keep - 1)] % 2 != 0;

    bool increment = false;
    switch (mode) {
    case MathContext::ROUND_UP: increment = droppedNonZero; break;
    case MathContext::ROUND_DOWN: break;
    case MathContext::ROUND_CEILING: increment = sign > 0 && droppedNonZero; break;
    case MathContext::ROUND_FLOOR: increment = sign < 0 && droppedNonZero; break;
    case MathContext::ROUND_HALF_UP: increment = first >= 5; break;
    case MathContext::ROUND_HALF_DOWN: increment = first > 5 || (first == 5 && nonZeroAfterFirst); break;
    case MathContext::ROUND_HALF_EVEN:
        increment = first > 5 || (first == 5 && (nonZeroAfterFirst || lastKeptOdd));
        break;
    case MathContext::ROUND_UNNECESSARY:
        // Thrown before any field changes, so the value stays intact.
        if (droppedNonZero) throw ArithmeticError("Rounding necessary");
        break;
    default: throw std::invalid_argument("Bad round value: " + std::to_string(static_cast<int>(mode)));
    }

    exponent += dropped;
    // With keep 0, 7 rounded half up becomes 1 with exponent 1, which is 10.
    if (keep <= 0) {
        // Nothing is kept: the value is zero, or one unit of its sign.
        digits.assign(1, increment ? 1 : 0);
        if (!increment) sign = 0;
        return;
    }
    digits.resize(static_cast<std::size_t>(keep));
    if (!increment) return;
    // The single 1 is right-aligned, so it lands on the last kept digit: 1996 cut to three digits
    // half up gives 200.
    digits = digits::addAligned(digits, digits::Digits{1});
    if (length() > keep) {
        // 999 became 1000: keep the length, move the exponent.
        digits.resize(static_cast<std::size_t>(keep));
        exponent += 1;
    }
}

void DecimalParts::normalize() {
    digits::stripLeadingZeros(digits);
    if (digits.size() == 1 && digits[0] == 0) sign = 0;
}

void DecimalParts::appendZeros(std::int64_t count) {
    if (count <= 0) return;
    digits.resize(digits.size() + static_cast<std::size_t>(count), 0);
    // 15 with exponent 0 and count 2 becomes 1500 with exponent -2.
    exponent -= count;
}

}  // namespace fw
