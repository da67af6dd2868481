/*
 * Maps rounding modes to names and back through one table, and builds the exceptions the
 * constructor raises for bad arguments. A mode's number is its index in that table, so both
 * lookups, and toString() through them, depend on the names following the enum's order.
 */
#include "framework/math/MathContext.h"

#include <array>
#include <stdexcept>

namespace fw {

namespace {

constexpr std::array<std::string_view, 8> MODE_NAMES = {
    "ROUND_UP",      "ROUND_DOWN",      "ROUND_CEILING",   "ROUND_FLOOR",
    "ROUND_HALF_UP", "ROUND_HALF_DOWN", "ROUND_HALF_EVEN", "ROUND_UNNECESSARY",
};

}  // namespace

std::string MathContext::toString() const {
    return "digits=" + std::to_string(_digits) + " lostDigits=" + (_lostDigits ? "1" : "0") +
           " roundingMode=" + std::string(roundingModeName(_roundingMode));
}

std::string_view MathContext::roundingModeName(RoundingMode mode) {
    // The range check guards the array index, since an enum value can be cast from another int: 7
    // gives ROUND_UNNECESSARY, 8 an empty view.
    return isRoundingMode(mode) ? MODE_NAMES[static_cast<std::size_t>(mode)] : std::string_view();
}

std::optional<MathContext::RoundingMode> MathContext::roundingModeFromName(std::string_view name) {
    for (std::size_t i = 0; i < MODE_NAMES.size(); ++i) {
        if (MODE_NAMES[i] == name) return static_cast<RoundingMode>(i);
    }
    return std::nullopt;
}

void MathContext::throwDigitsTooSmall(int digits) {
    throw std::invalid_argument("Digits too small: " + std::to_string(digits));
}

void MathContext::throwDigitsTooLarge(int digits) {
    throw std::invalid_argument("Digits too large: " + std::to_string(digits));
}

void MathContext::throwBadRoundingMode(int mode) {
    throw std::invalid_argument("Bad roundingMode value: " + std::to_string(mode));
}

}  // namespace fw
