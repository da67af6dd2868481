#pragma once
// An immutable decimal number of any length: the coin balances, experience
// points and rewards of the economy services, so sums of money stay exact.
//
// A value is a sign (-1, 0, +1; 0 exactly for zero), a string of digits
// without leading zeros (trailing zeros are kept: 1.50 and 1.5 are different
// representations of equal values) and a 32-bit exponent:
// value = sign × digits × 10^exponent. The scale is the negated exponent.
//
// Every operation takes a MathContext; the default, MathContext::PLAIN,
// rounds nothing, so sums, differences, products and comparisons are exact.
// Failures are ArithmeticError (division by zero, exponent overflow,
// necessary rounding), std::invalid_argument (unreadable input, bad modes)
// or std::runtime_error (the remaining refusals), each with its message.
//
// The text of toString() is computed on first use and kept, so a value must
// not be shared between threads; everything here runs on the event thread.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Value.h"
#include "framework/math/MathContext.h"

namespace fw {

struct DecimalParts;

class BigDecimal {
public:
    // Built when this library initialises; do not use them from another
    // static initialiser.
    static const BigDecimal ZERO;
    static const BigDecimal ONE;
    static const BigDecimal TEN;

    BigDecimal();
    // "-12.50", "+.5", "5.", "1.2E+5": an optional sign, digits with at most
    // one point, an optional exponent of one to ten digits up to 2^31 - 1.
    explicit BigDecimal(std::string_view text);
    explicit BigDecimal(const std::string& text) : BigDecimal(std::string_view(text)) {}
    // A null pointer is refused like a missing value.
    explicit BigDecimal(const char* text);
    explicit BigDecimal(std::int32_t value);
    // The shortest text that reads back as the same double, as ECMAScript
    // writes numbers: 0.1 gives 0.1, 1e21 gives 1 with exponent 21.
    explicit BigDecimal(double value);
    // A value of the store or a command: a text or a number; anything else is
    // refused.
    explicit BigDecimal(const Value& value);
    // A boolean is not a number; without this it would silently become 0 or 1.
    BigDecimal(bool) = delete;

    // A moved-from value must still be a number, so copies stand in for moves.
    BigDecimal(const BigDecimal&) = default;
    BigDecimal& operator=(const BigDecimal&) = default;

    // The integer text with the given scale ("150", 2 is 1.50), rounded to
    // the context.
    static BigDecimal createFromUnscaledInteger(std::string_view unscaledValue, int scale = 0,
                                                const MathContext& context = MathContext::PLAIN);

    BigDecimal add(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    BigDecimal subtract(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    BigDecimal multiply(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    // With 0 digits the quotient has the scale of this value (at least 0),
    // rounded in the context's mode; otherwise at most `digits` significant
    // digits.
    BigDecimal divide(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    BigDecimal divideRound(const BigDecimal& rhs, MathContext::RoundingMode mode) const;
    BigDecimal divideScaleRound(const BigDecimal& rhs, int scale, MathContext::RoundingMode mode) const;
    // The integer part of the quotient, cut toward zero.
    BigDecimal divideInteger(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    // This minus the integer quotient times rhs; the sign of this value.
    BigDecimal remainder(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    // n from 0 to 999999999; pow(0) is ONE, also for zero.
    BigDecimal pow(int n, const MathContext& context = MathContext::PLAIN) const;

    // -1, 0 or 1 by value: 1.0 and 1.00 compare equal.
    int compareTo(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    // On a tie, this value.
    BigDecimal max(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    BigDecimal min(const BigDecimal& rhs, const MathContext& context = MathContext::PLAIN) const;
    BigDecimal negate(const MathContext& context = MathContext::PLAIN) const;
    BigDecimal plus(const MathContext& context = MathContext::PLAIN) const;
    BigDecimal abs(const MathContext& context = MathContext::PLAIN) const;

    int signum() const { return _sign; }
    // 64 bits: the exponent -2^31 has the scale 2^31.
    std::int64_t scale() const { return -static_cast<std::int64_t>(_exponent); }
    // A larger scale appends zeros (a zero stays as it is); a smaller one
    // rounds in the mode.
    BigDecimal setScale(int scale, MathContext::RoundingMode mode = MathContext::ROUND_UNNECESSARY) const;
    BigDecimal movePointLeft(int n) const;
    BigDecimal movePointRight(int n) const;

    // Same sign, digits and exponent: 1.0 and 1.00 are not equal.
    bool equals(const BigDecimal& other) const;
    std::int32_t intValueExact() const;
    // The double nearest to the value.
    double numberValue() const;

    // Plain notation, never an exponent: "0.00", "-12.5", "1000". A copy of
    // the kept text, so it outlives a temporary value.
    std::string toString() const;
    std::string toPlainString() const { return toString(); }
    // Scientific notation for large and small numbers: "1.23E+5", "1E-7".
    std::string toCanonicalString() const;
    // As toCanonicalString() with exponents that are multiples of three.
    std::string toEngineeringString() const;

    // Digits, exponent and sign, in that order, in a binary form that
    // readExternal reads back (and checks: the input may be damaged).
    void writeExternal(std::ostream& output) const;
    static BigDecimal readExternal(std::istream& input);

private:
    // Raises Overflow or Underflow for an exponent beyond 32 bits.
    explicit BigDecimal(DecimalParts&& parts);
    DecimalParts parts() const;
    // The last step of every operation: round to the context, drop leading
    // zeros, check the exponent range.
    static BigDecimal finish(DecimalParts&& parts, const MathContext& context);

    enum class Division { Quotient, Integer, Remainder };
    // `scale` < 0 means none was given.
    BigDecimal divideBy(const BigDecimal& rhs, const MathContext& context, Division kind,
                        std::int64_t scale) const;
    // With lostDigits, refuses a value with non-zero digits beyond the context's digits.
    void checkLostDigits(const MathContext& context) const;
    std::string scientific(bool engineering) const;
    // The value as error messages quote it.
    std::string messageText() const;
    BigDecimal movePoint(std::int64_t right) const;

    std::int8_t _sign = 0;
    std::vector<std::uint8_t> _digits{0};
    std::int32_t _exponent = 0;
    mutable std::string _text;
};

}  // namespace fw
