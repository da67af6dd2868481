#pragma once
// How a decimal operation rounds its result: to how many significant digits
// (0 means exactly, no rounding), in which rounding mode, and whether an
// operand with non-zero digits beyond that precision is refused (lostDigits).

#include <optional>
#include <string>
#include <string_view>

namespace fw {

class MathContext {
public:
    // The values are part of the interface (callers may hold them as numbers),
    // so they are fixed here; an int that is not one of them is refused.
    enum RoundingMode : int {
        ROUND_UP = 0,
        ROUND_DOWN = 1,
        ROUND_CEILING = 2,
        ROUND_FLOOR = 3,
        ROUND_HALF_UP = 4,
        ROUND_HALF_DOWN = 5,
        ROUND_HALF_EVEN = 6,
        ROUND_UNNECESSARY = 7,
    };

    static constexpr int MAX_DIGITS = 999999999;

    // 9 digits, half up.
    static const MathContext DEFAULT;
    // No rounding: exact sums, differences and products.
    static const MathContext PLAIN;
    // 9 digits; any rounding that would drop a non-zero digit is an error.
    static MathContext roundUnnecessary() { return MathContext(9, ROUND_UNNECESSARY); }

    // Throws std::invalid_argument for digits outside 0..MAX_DIGITS or a mode
    // that is not one of the eight.
    constexpr explicit MathContext(int digits, RoundingMode roundingMode = ROUND_HALF_UP,
                                   bool lostDigits = false)
        : _digits(digits), _lostDigits(lostDigits), _roundingMode(roundingMode) {
        if (digits < 0) throwDigitsTooSmall(digits);
        if (digits > MAX_DIGITS) throwDigitsTooLarge(digits);
        if (!isRoundingMode(roundingMode)) throwBadRoundingMode(roundingMode);
    }

    constexpr int digits() const { return _digits; }
    constexpr bool lostDigits() const { return _lostDigits; }
    constexpr RoundingMode roundingMode() const { return _roundingMode; }

    // "digits=9 lostDigits=0 roundingMode=ROUND_HALF_UP"
    std::string toString() const;

    static constexpr bool isRoundingMode(int mode) { return mode >= ROUND_UP && mode <= ROUND_UNNECESSARY; }
    // "ROUND_HALF_UP" and so on; empty for a value that is not a mode.
    static std::string_view roundingModeName(RoundingMode mode);
    static std::optional<RoundingMode> roundingModeFromName(std::string_view name);

private:
    friend class BigDecimal;
    // A working context for intermediate results, which may need a few digits
    // more than a caller may ask for (a power works with digits + its length + 1).
    static constexpr MathContext working(int digits, RoundingMode roundingMode) {
        return MathContext(digits, roundingMode, Unchecked{});
    }

    struct Unchecked {};
    constexpr MathContext(int digits, RoundingMode roundingMode, Unchecked)
        : _digits(digits), _lostDigits(false), _roundingMode(roundingMode) {}

    [[noreturn]] static void throwDigitsTooSmall(int digits);
    [[noreturn]] static void throwDigitsTooLarge(int digits);
    [[noreturn]] static void throwBadRoundingMode(int mode);

    int _digits;
    bool _lostDigits;
    RoundingMode _roundingMode;
};

inline constexpr MathContext MathContext::DEFAULT{9, MathContext::ROUND_HALF_UP};
inline constexpr MathContext MathContext::PLAIN{0, MathContext::ROUND_HALF_UP};

}  // namespace fw
