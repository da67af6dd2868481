/*
 * Implements decimal numbers held as a sign (-1, 0 or 1), digits with the most significant first,
 * and a power of ten: 123.45 is 1, 12345 and -2. Arithmetic copies operands into DecimalParts,
 * whose wider exponent leaves room for intermediate results, works on digit arrays, and usually
 * ends in finish, which rounds to the context, normalizes and range-checks. A context with 0
 * digits means no rounding to a length. Values keep their trailing zeros, so 1.0 and 1.00 compare
 * as equal in compareTo but not in equals. toString caches its text inside the object.
 */
#include "framework/math/BigDecimal.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

#include "framework/math/ArithmeticError.h"
#include "framework/math/DecimalParts.h"
#include "platform/text/NumberText.h"

namespace fw {

namespace {

constexpr std::int64_t INT32_MAX64 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t INT32_MIN64 = std::numeric_limits<std::int32_t>::min();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are computed in 64 bits and stored in 32, so this must run before narrowing; otherwise
// an out-of-range exponent would wrap into a wrong but plausible number.
void checkExponentRange(std::int64_t exponent) {
    if (exponent > INT32_MAX64) throw ArithmeticError("Overflow");
    if (exponent < INT32_MIN64) throw ArithmeticError("Underflow");
}

[[noreturn]] void notANumber(std::string_view text) {
    throw std::invalid_argument("Not a number: " + std::string(text));
}

// Collects the digits without the point and moves the point into the exponent: "12.50e1" gives
// digits 1250 and exponent 1 - 2 = -1, which is 125.0. Malformed text throws
// std::invalid_argument. Spaces are not skipped and count as malformed.
DecimalParts parseText(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("Invalid offset/length: 0/0 for string: ");
    DecimalParts parts;
    parts.digits.clear();
    parts.sign = 1;
    std::size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        parts.sign = text[0] == '-' ? -1 : 1;
        ++i;
    }
    bool seenPoint = false;
    std::int64_t digitsAfterPoint = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c)) {
            parts.digits.push_back(static_cast<std::uint8_t>(c - '0'));
            if (seenPoint) ++digitsAfterPoint;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == 'e' || c == 'E') {
            break;
        } else {
            notANumber(text);
        }
    }
    // Checked on the digits and not on the text, so "-", "." and "e5" are refused while "5." and
    // ".5" pass.
    if (parts.digits.empty()) notANumber(text);

    std::int64_t written = 0;
    if (i < text.size()) {
        ++i;  // the 'e'
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negative = text[i] == '-';
            ++i;
        }
        std::size_t count = text.size() - i;
        // Ten digits are enough for a 32-bit exponent and keep the sum below from overflowing 64
        // bits. The count includes leading zeros, so an exponent written with eleven digits is
        // refused even if its value is small.
        if (count == 0 || count > 10) notANumber(text);
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i])) notANumber(text);
            written = written * 10 + (text[i] - '0');
        }
        if (written > INT32_MAX64) throw std::invalid_argument("Exponent too large: " + std::string(text));
        if (negative) written = -written;
    }
    parts.exponent = written - digitsAfterPoint;
    // The digits after the point can still push an accepted exponent out of range:
    // "1.55e-2147483647" would need -2147483649.
    if (parts.exponent < INT32_MIN64 || parts.exponent > INT32_MAX64) {
        throw std::invalid_argument("Exponent too large: " + std::string(text));
    }
    parts.normalize();
    return parts;
}

// Names the kind for an error message. The caller has already dealt with none, text and number, so
// what is left after the four tests is read as a ValueObject.
std::string qualifiedKindName(const Value& value) {
    if (value.isBool()) return "bool";
    if (value.isMap()) return "fw::Map";
    if (value.isList()) return "fw::List";
    if (value.isGameState()) return "fw::GameState";
    const ValueObject& object = value.as<ValueObject>();
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If demangling
    // fails, the mangled name is used so that the message still says something.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Most significant byte first, independent of the machine's byte order: -2 is written as FF FF FF
// FE. Shifting the unsigned value avoids dragging the sign along.
void writeInt32(std::ostream& out, std::int32_t value) {
    auto u = static_cast<std::uint32_t>(value);
    char bytes[4] = {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                     static_cast<char>(u)};
    out.write(bytes, 4);
}

[[noreturn]] void badExternal(const std::string& why) {
    throw std::invalid_argument("Bad external form of a decimal: " + why);
}

std::int32_t readInt32(std::istream& in) {
    // Unsigned bytes, because a plain char of 0x80 or more could be negative and would spread its
    // sign over the higher bytes when combined.
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4)) badExternal("truncated");
    std::uint32_t u = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                      (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(u);
}

}  // namespace

const BigDecimal BigDecimal::ZERO{0};
const BigDecimal BigDecimal::ONE{1};
const BigDecimal BigDecimal::TEN{10};

// ---- construction ----------------------------------------------------------

BigDecimal::BigDecimal() = default;

// Takes the digits as they are and checks only the exponent. Callers must pass parts that are
// already normalized, since comparisons and text output rely on there being no leading zeros.
BigDecimal::BigDecimal(DecimalParts&& parts) {
    checkExponentRange(parts.exponent);
    _sign = static_cast<std::int8_t>(parts.sign);
    _digits = std::move(parts.digits);
    _exponent = static_cast<std::int32_t>(parts.exponent);
}

BigDecimal::BigDecimal(std::string_view text) : BigDecimal(parseText(text)) {}

BigDecimal::BigDecimal(const char* text) {
    // Must come before the string_view is made: building one from a null pointer is undefined.
    if (text == nullptr) throw std::invalid_argument("The inobject parameter cannot be null");
    *this = BigDecimal(std::string_view(text));
}

BigDecimal::BigDecimal(std::int32_t value) {
    // The member defaults already stand for zero, so nothing is set.
    if (value == 0) return;
    _sign = value < 0 ? -1 : 1;
    // Through 64 bits: the magnitude of -2^31 does not fit 32.
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    _digits.clear();
    // Digits come off from the right, so each is put in front: 120 grows as 0, 20, 120.
    for (; magnitude > 0; magnitude /= 10) _digits.insert(_digits.begin(), static_cast<std::uint8_t>(magnitude % 10));
}

BigDecimal::BigDecimal(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Infinite or NaN");
    // The shortest digits that read back the same, in ECMAScript's form:
    // plain from 1e-6 up to 1e21, with an exponent outside that range.
    *this = BigDecimal(std::string_view(platform::NumberText::ecmaScript(value)));
}

BigDecimal::BigDecimal(const Value& value) {
    if (value.isNone()) throw std::invalid_argument("The inobject parameter cannot be null");
    if (value.isText()) {
        *this = BigDecimal(std::string_view(value.asText()));
    } else if (value.isNumber()) {
        *this = BigDecimal(value.asNumber());
    } else {
        throw std::invalid_argument("Unhandled parameter type: " + qualifiedKindName(value));
    }
}

// Reads a whole number and places the point: "12345" with scale 2 is 123.45, and "12" with scale
// -3 is 12000. With scale 0 the text may carry its own point or exponent and keeps it.
BigDecimal BigDecimal::createFromUnscaledInteger(std::string_view unscaledValue, int scale,
                                                 const MathContext& context) {
    DecimalParts parts = parseText(unscaledValue);
    if (scale != 0) {
        if (unscaledValue.find_first_of(".eE") != std::string_view::npos) {
            throw std::invalid_argument("The unscaledValue already has a scale: " + std::string(unscaledValue));
        }
        // Replaces the exponent instead of adding to it, which is correct because the test above
        // has ruled out a point or exponent in the text. The cast comes before the minus so that
        // the smallest int can be negated.
        parts.exponent = -static_cast<std::int64_t>(scale);
    }
    return BigDecimal(std::move(parts)).plus(context);
}

DecimalParts BigDecimal::parts() const {
    DecimalParts p;
    p.sign = _sign;
    p.digits = _digits;
    p.exponent = _exponent;
    return p;
}

// Rounding comes before normalizing and the range check, because rounding can change both the
// digits and the exponent. A result that fits the context keeps its digits, trailing zeros
// included.
BigDecimal BigDecimal::finish(DecimalParts&& parts, const MathContext& context) {
    if (context.digits() != 0 && parts.length() > context.digits()) {
        parts.roundToLength(context.digits(), context.roundingMode());
    }
    parts.normalize();
    return BigDecimal(std::move(parts));
}

// Acts only when the context asks for it and has a precision. Zeros beyond the precision are no
// loss: at two digits 1200 passes and 1230 throws.
void BigDecimal::checkLostDigits(const MathContext& context) const {
    if (!context.lostDigits() || context.digits() == 0) return;
    if (digits::anyNonZeroFrom(_digits, context.digits())) throw std::runtime_error("Too many digits: " + messageText());
}

// ---- sums -------------------------------------------------------------------

BigDecimal BigDecimal::add(const BigDecimal& rhs, const MathContext& context) const {
    checkLostDigits(context);
    rhs.checkLostDigits(context);
    // Adding a zero leaves the other operand's scale (0.00 + 1 is 1).
    if (_sign == 0) return rhs.plus(context);
    if (rhs._sign == 0) return plus(context);

    DecimalParts left = parts();
    DecimalParts right = rhs.parts();
    const std::int64_t precision = context.digits();
    // The operands are rounded before they are aligned, unlike in multiply, so the sum is that of
    // the rounded operands.
    if (precision > 0) {
        left.roundToLength(precision, context.roundingMode());
        right.roundToLength(precision, context.roundingMode());
    }

    // Align both on the smaller exponent. With a precision, an operand that
    // lies wholly below the other's digits + 1 places does not count, and
    // one that reaches into them is cut there.
    std::int64_t leftLength = left.length();
    std::int64_t rightLength = right.length();
    DecimalParts result;
    result.exponent = std::min(left.exponent, right.exponent);
    if (left.exponent != right.exponent) {
        bool leftHigher = left.exponent > right.exponent;
        DecimalParts& high = leftHigher ? left : right;
        std::int64_t& highLength = leftHigher ? leftLength : rightLength;
        std::int64_t& lowLength = leftHigher ? rightLength : leftLength;
        // The number of digits the operand with the higher exponent takes when written down to the
        // lower exponent. 12.3 + 4.56 has exponents -1 and -2, so the span is 3 - 1 + 2 = 4.
        std::int64_t span = high.length() + high.exponent - result.exponent;
        // The lower operand is too small to matter here. At three digits 1E+10 + 1 has span 11
        // against a limit of 1 + 3 + 1 = 5, so the 1 is dropped and the result is padded to the
        // full precision, 1.00E+10.
        if (precision > 0 && span >= lowLength + precision + 1) {
            DecimalParts alone = high;
            alone.appendZeros(precision - alone.length());
            return finish(std::move(alone), context);
        }
        if (precision > 0 && span > precision + 1) {
            // Drops low digits that lie below the kept places. At three digits 1.23E+4 + 45.6 has
            // span 6, so 2 digits are cut: 1230 + 4 = 1234 at exponent 1, rounded to 1.23E+4. The
            // test above guarantees that at least one low digit remains.
            std::int64_t cut = span - precision - 1;
            lowLength -= cut;
            result.exponent += cut;
            span = precision + 1;
        }
        // Widens the higher operand with zeros so that both windows end at the same place: 12.3
        // becomes 1230 next to 456, giving 1686 at exponent -2, or 16.86.
        highLength = std::max(highLength, span);
    }

    digits::Digits a = digits::window(left.digits, static_cast<std::size_t>(leftLength));
    digits::Digits b = digits::window(right.digits, static_cast<std::size_t>(rightLength));
    result.sign = left.sign;
    if (left.sign == right.sign) {
        result.digits = digits::addAligned(a, b);
    } else {
        // Neither window has a leading zero, so the longer one is larger.
        int order = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : digits::compare(a, b);
        // The digit subtraction needs the larger operand first. For 5 + (-8) the windows are
        // swapped and the sign turned, so 8 - 5 = 3 becomes -3.
        if (order < 0) {
            std::swap(a, b);
            result.sign = -result.sign;
        }
        result.digits = digits::subtractAligned(a, b);
    }
    return finish(std::move(result), context);
}

// Works as an addition of the negated operand. The lost-digits checks run first so that an error
// quotes rhs with its own sign.
BigDecimal BigDecimal::subtract(const BigDecimal& rhs, const MathContext& context) const {
    checkLostDigits(context);
    rhs.checkLostDigits(context);
    BigDecimal negated = rhs;
    negated._sign = static_cast<std::int8_t>(-negated._sign);
    // The copy brings along the cached text of rhs, which has the wrong sign now; left in place,
    // toString would return it.
    negated._text.clear();
    return add(negated, context);
}

BigDecimal BigDecimal::multiply(const BigDecimal& rhs, const MathContext& context) const {
    checkLostDigits(context);
    rhs.checkLostDigits(context);
    // The operands are used whole, only the product is rounded: rounding them
    // first would lose exactness the context does not ask to lose
    // (15 x 15 at one digit is 2E+2, not 20 x 20 = 4E+2).
    const DecimalParts left = parts();
    const DecimalParts right = rhs.parts();
    DecimalParts product;
    product.sign = left.sign * right.sign;
    product.digits = digits::multiply(left.digits, right.digits);
    // Scales add up and trailing zeros stay: 1.5 x 0.2 is 15 x 2 = 30 at exponent -2, which is
    // 0.30.
    product.exponent = left.exponent + right.exponent;
    return finish(std::move(product), context);
}

// ---- division ---------------------------------------------------------------

BigDecimal BigDecimal::divide(const BigDecimal& rhs, const MathContext& context) const {
    // The -1 means that no scale was asked for; divideBy then goes by the context's precision or,
    // without one, by the left operand's scale.
    return divideBy(rhs, context, Division::Quotient, -1);
}

BigDecimal BigDecimal::divideRound(const BigDecimal& rhs, MathContext::RoundingMode mode) const {
    return divideBy(rhs, MathContext(0, mode), Division::Quotient, -1);
}

BigDecimal BigDecimal::divideScaleRound(const BigDecimal& rhs, int scale, MathContext::RoundingMode mode) const {
    // Refused here because divideBy reads a negative scale as none given.
    if (scale < 0) throw ArithmeticError("Negative scale: " + std::to_string(scale));
    return divideBy(rhs, MathContext(0, mode), Division::Quotient, scale);
}

BigDecimal BigDecimal::divideInteger(const BigDecimal& rhs, const MathContext& context) const {
    return divideBy(rhs, context, Division::Integer, 0);
}

BigDecimal BigDecimal::remainder(const BigDecimal& rhs, const MathContext& context) const {
    return divideBy(rhs, context, Division::Remainder, -1);
}

// One long division serves the quotient, the integer part and the remainder; kind decides how far
// it runs and which part is returned. The divisor is tested before the zero dividend, so 0 / 0 is
// an error too.
BigDecimal BigDecimal::divideBy(const BigDecimal& rhs, const MathContext& context, Division kind,
                                std::int64_t scale) const {
    checkLostDigits(context);
    rhs.checkLostDigits(context);
    if (rhs._sign == 0) throw ArithmeticError("Division by zero");
    if (_sign == 0) {
        if (scale < 0) return *this;
        DecimalParts zero;
        // A zero dividend still honours the scale: 0 / 5 at scale 2 is 0.00.
        zero.exponent = -scale;
        return BigDecimal(std::move(zero));
    }

    DecimalParts left = parts();
    DecimalParts right = rhs.parts();
    const MathContext::RoundingMode mode = context.roundingMode();
    // A quotient, as a product, is worked from the whole operands and only
    // the result is rounded. Integer division and the remainder keep working
    // from operands rounded to the context, so a quotient too long for it
    // still overflows.
    std::int64_t precision = context.digits();
    if (precision > 0 && kind != Division::Quotient) {
        left.roundToLength(precision, mode);
        right.roundToLength(precision, mode);
    }
    // The exponent of the first quotient digit, with the operands' first
    // digits aligned.
    const std::int64_t quotientExponent = left.exponent - right.exponent + left.length() - right.length();
    if (precision == 0) {
        // Without a precision, produce every digit down to the target scale:
        // the one asked for, or the left operand's (never below 0).
        if (scale < 0) scale = std::max<std::int64_t>(0, -left.exponent);
        // Large enough that the scale, not this count, ends the division: the places from the
        // first quotient digit down to the scale, and at least the length of either operand.
        precision = std::max({quotientExponent + scale + 1, left.length(), right.length()});
    }
    // A negative exponent means the quotient is below 1, so its integer part is 0 and the
    // remainder is the left operand: 5 divided by 70 leaves 5.
    if (quotientExponent < 0 && kind != Division::Quotient) {
        if (kind == Division::Integer) return ZERO;
        return finish(std::move(left), context);
    }

    // Digit by digit, up to one beyond the precision or the target scale,
    // stopping early when the division comes out exact; integer division
    // stops at the units digit.
    digits::LongDivision division(left.digits, right.digits);
    digits::Digits quotient;
    std::int64_t exponent = quotientExponent;
    for (;;) {
        int digit = division.nextDigit();
        // Leading zeros are not stored, so quotient.size() counts significant digits and can be
        // compared with the precision.
        if (!quotient.empty() || digit != 0) {
            quotient.push_back(static_cast<std::uint8_t>(digit));
            // The breaks come before the exponent is lowered, so exponent belongs to the last
            // digit produced: 1 / 8 stops with 125 and -3.
            if (division.residueIsZero()) break;
            if (static_cast<std::int64_t>(quotient.size()) == precision + 1) break;
        }
        if (scale >= 0 && -exponent > scale) break;
        if (kind != Division::Quotient && exponent <= 0) break;
        --exponent;
        division.shift();
    }
    // A quotient that had only zeros down to its last place would otherwise be empty, and the code
    // below reads its first and last digit.
    if (quotient.empty()) quotient.push_back(0);
    const std::int64_t produced = static_cast<std::int64_t>(quotient.size());

    if (kind != Division::Quotient) {
        // produced + exponent is the number of digits before the point. At two digits 1000 / 3
        // would need the three digits 333 and throws.
        if (produced + exponent > precision) throw std::runtime_error("Integer overflow");
        if (kind == Division::Remainder) {
            // The first quotient digit may be 0 although the exponents matched, as in 1 / 3; the
            // left operand is then the remainder.
            if (quotient[0] == 0) return finish(std::move(left), context);
            if (division.residueIsZero()) return ZERO;
            DecimalParts rest;
            // The remainder takes the sign of the dividend: -7 by 3 leaves -1.
            rest.sign = left.sign;
            rest.digits = division.residue();
            rest.exponent = right.exponent + right.length() - static_cast<std::int64_t>(division.alignedLength());
            // Down to the larger of the two scales, no further.
            while (rest.digits.size() > 1 && rest.digits.back() == 0 && rest.exponent < left.exponent &&
                   rest.exponent < right.exponent) {
                rest.digits.pop_back();
                ++rest.exponent;
            }
            return finish(std::move(rest), context);
        }
    } else if (!division.residueIsZero() && quotient.back() % 5 == 0) {
        // An inexact quotient must not look exact (or exactly half) to the
        // rounding that follows.
        quotient.back() += 1;
    }

    DecimalParts result;
    result.sign = left.sign * right.sign;
    result.digits = std::move(quotient);
    result.exponent = exponent;
    if (scale >= 0) {
        // The number of quotient digits down to the asked scale. 1.00 / 3 without a precision has
        // scale 2 and produces 333 at exponent -3, so 3 - 3 + 2 = 2 digits are kept: 0.33.
        std::int64_t keep = produced + exponent + scale;
        if (keep >= produced) {
            // An exact division can stop before it reaches the scale: 1 / 4 at scale 3 ends with
            // 25 at exponent -2 and gets one zero, 0.250.
            result.appendZeros(keep - produced);
        } else {
            result.roundToLength(keep, mode);
            // 0.96 at scale 1 rounds to 1.0, not 1.
            if (result.exponent != -scale) result.appendZeros(1);
        }
        return finish(std::move(result), context);
    }
    // Rounds only if the extra digit was produced: 2 / 3 at three digits yields 6666, which rounds
    // half up to 0.667. A shorter quotient is exact and stays as it is.
    if (produced == precision + 1) result.roundToLength(precision, mode);
    return finish(std::move(result), context);
}

// ---- powers, comparisons, signs ----------------------------------------------

BigDecimal BigDecimal::pow(int n, const MathContext& context) const {
    // Answered before the other checks, so zero to the power 0 is 1 as well.
    if (n == 0) return ONE;
    if (n < 0 || n > MathContext::MAX_DIGITS) throw ArithmeticError("Invalid Operation");
    checkLostDigits(context);
    BigDecimal base = *this;
    MathContext work = context;
    if (context.digits() > 0) {
        DecimalParts rounded = parts();
        rounded.roundToLength(context.digits(), context.roundingMode());
        base = BigDecimal(std::move(rounded));
        int nDigits = static_cast<int>(std::to_string(n).size());
        // The power itself has to fit the precision: n = 12 in a one-digit context throws.
        if (nDigits > context.digits()) throw std::runtime_error("Too many digits: " + std::to_string(n));
        // The intermediate products carry extra digits, one more than n has, so that the rounding
        // errors of the repeated products stay below the digits kept by the final rounding.
        work = MathContext::working(context.digits() + nDigits + 1, context.roundingMode());
    }
    // Square and multiply over the bits of n, from the most significant.
    BigDecimal result = ONE;
    bool started = false;
    // Bit 30 is the highest value bit of a positive int. For n = 5, binary 101, result goes x, x
    // squared, then x to the fourth times x. Squaring waits for the first set bit, as squaring 1
    // would be wasted work.
    for (int bit = 30; bit >= 0; --bit) {
        if (started) result = result.multiply(result, work);
        if ((n >> bit) & 1) {
            result = result.multiply(base, work);
            started = true;
        }
    }
    return finish(result.parts(), context);
}

// Takes two shortcuts before the costly subtraction. With equal sign and exponent the longer digit
// string has the larger magnitude, and the sign turns the answer round for negative numbers.
// Different signs decide by themselves.
int BigDecimal::compareTo(const BigDecimal& rhs, const MathContext& context) const {
    checkLostDigits(context);
    rhs.checkLostDigits(context);
    if (_sign == rhs._sign && _exponent == rhs._exponent) {
        if (_digits.size() != rhs._digits.size()) return _digits.size() < rhs._digits.size() ? -_sign : _sign;
        if (context.digits() == 0 || _digits.size() <= static_cast<std::size_t>(context.digits())) {
            int order = digits::compare(_digits, rhs._digits);
            return order * _sign;
        }
    } else if (_sign != rhs._sign) {
        return _sign < rhs._sign ? -1 : 1;
    }
    // The difference is formed under the context, so numbers that agree after rounding count as
    // equal: 1.001 and 1.002 at three digits give 0.
    return subtract(rhs, context).signum();
}

BigDecimal BigDecimal::max(const BigDecimal& rhs, const MathContext& context) const {
    // On a tie this number is chosen, which matters for the scale: 1.0 against 1.00 gives 1.0. The
    // comparison comes first; the winner is rounded afterwards.
    return compareTo(rhs, context) >= 0 ? plus(context) : rhs.plus(context);
}

BigDecimal BigDecimal::min(const BigDecimal& rhs, const MathContext& context) const {
    return compareTo(rhs, context) <= 0 ? plus(context) : rhs.plus(context);
}

BigDecimal BigDecimal::negate(const MathContext& context) const {
    checkLostDigits(context);
    DecimalParts p = parts();
    p.sign = -p.sign;
    return finish(std::move(p), context);
}

// Rounds to the context and otherwise changes nothing. A number that already fits is returned as a
// copy, with its cached text.
BigDecimal BigDecimal::plus(const MathContext& context) const {
    checkLostDigits(context);
    if (context.digits() == 0 || static_cast<std::int64_t>(_digits.size()) <= context.digits()) return *this;
    return finish(parts(), context);
}

BigDecimal BigDecimal::abs(const MathContext& context) const {
    return _sign < 0 ? negate(context) : plus(context);
}

// ---- scale -------------------------------------------------------------------

BigDecimal BigDecimal::setScale(int newScale, MathContext::RoundingMode mode) const {
    // Checked first, so a bad mode is refused even when no rounding would be needed.
    if (!MathContext::isRoundingMode(mode)) {
        throw std::invalid_argument("Bad round value: " + std::to_string(static_cast<int>(mode)));
    }
    const std::int64_t current = scale();
    if (current == newScale) return *this;
    DecimalParts p = parts();
    if (current < newScale) {
        if (_sign == 0) return *this;
        // A larger scale only adds zeros and cannot lose anything: 1.5 at scale 3 becomes 1.500.
        p.appendZeros(newScale - current);
        return BigDecimal(std::move(p));
    }
    if (newScale < 0) throw std::runtime_error("Negative scale: " + std::to_string(newScale));
    // Removes as many digits as the scale shrinks by: 1.256 at scale 2 goes from four digits to
    // three, 1.26 when rounded half up.
    p.roundToLength(p.length() - (current - newScale), mode);
    // 9.99 at scale 1 rounds to 10.0, not 10.
    if (p.exponent != -newScale) p.appendZeros(1);
    return finish(std::move(p), MathContext::PLAIN);
}

// Widened before negation, because the smallest int has no positive counterpart in 32 bits.
BigDecimal BigDecimal::movePointLeft(int n) const { return movePoint(-static_cast<std::int64_t>(n)); }

BigDecimal BigDecimal::movePointRight(int n) const { return movePoint(n); }

BigDecimal BigDecimal::movePoint(std::int64_t right) const {
    DecimalParts p = parts();
    p.exponent += right;
    // Beyond 32 bits is an error even when writing the number out with
    // scale 0 would bring the exponent back.
    checkExponentRange(p.exponent);
    // A whole number is written out with scale 0.
    if (p.exponent > 0) {
        // Zero just drops its exponent; appended zeros would give it several digits. For other
        // numbers the exponent is used up as zeros: 1.5 moved right by 3 is 15 at exponent 2,
        // written out as 1500.
        if (_sign == 0) {
            p.exponent = 0;
        } else {
            p.appendZeros(p.exponent);
        }
    }
    return BigDecimal(std::move(p));
}

// ---- conversions ---------------------------------------------------------------

bool BigDecimal::equals(const BigDecimal& other) const {
    // Compares the representation, so 1.0 and 1.00 differ here; compareTo is the test for equal
    // value.
    return _sign == other._sign && _exponent == other._exponent && _digits == other._digits;
}

std::int32_t BigDecimal::intValueExact() const {
    if (_sign == 0) return 0;
    const std::int64_t length = static_cast<std::int64_t>(_digits.size());
    // Digits before the point; the rest must be zeros.
    const std::int64_t whole = length + _exponent;
    // Zeros after the point are accepted: 12.00 has two whole digits and converts to 12, while
    // 12.50 throws.
    if (_exponent < 0 && digits::anyNonZeroFrom(_digits, whole)) {
        throw std::runtime_error("Decimal part non-zero: " + messageText());
    }
    // An int32 has at most ten digits. Stopping here also bounds the loop below, which would
    // otherwise run over a huge exponent and overflow 64 bits.
    if (whole > 10) throw std::runtime_error("Conversion overflow: " + messageText());
    std::int64_t magnitude = 0;
    for (std::int64_t i = 0; i < whole; ++i) {
        // Past the stored digits a positive exponent supplies zeros: 12 at exponent 2 is read as
        // 1200.
        magnitude = magnitude * 10 + (i < length ? _digits[static_cast<std::size_t>(i)] : 0);
    }
    // The negative range reaches one further, so -2147483648 converts and 2147483648 does not.
    const std::int64_t limit = _sign < 0 ? -INT32_MIN64 : INT32_MAX64;
    if (magnitude > limit) throw std::runtime_error("Conversion overflow: " + messageText());
    return static_cast<std::int32_t>(_sign * magnitude);
}

double BigDecimal::numberValue() const {
    // The digits and the exponent say the same as the plain text, which can
    // be very long for a large exponent.
    std::string text = _sign < 0 ? "-" : "";
    for (auto d : _digits) text += static_cast<char>('0' + d);
    // -12.5 is handed to the parser as "-125e-1".
    text += "e" + std::to_string(_exponent);
    // Beyond the largest double this is infinity; below the smallest, zero.
    return *platform::NumberText::parse(text);
}

std::string BigDecimal::toString() const {
    // An empty _text means not yet built, as a finished text has at least one character. The cache
    // is filled from a const method, so threads sharing one object need their own synchronization.
    if (!_text.empty()) return _text;
    std::string out = _sign < 0 ? "-" : "";
    std::string digits;
    digits.reserve(_digits.size());
    for (auto d : _digits) digits += static_cast<char>('0' + d);
    const std::int64_t length = static_cast<std::int64_t>(digits.size());
    if (_exponent < 0) {
        const std::int64_t scale = -static_cast<std::int64_t>(_exponent);
        // No digit lies before the point, so zeros fill the gap: 5 at exponent -3 is "0.", two
        // zeros and 5. Otherwise the digits are split: 12345 at exponent -2 is 123.45.
        if (scale >= length) {
            out += "0.";
            out.append(static_cast<std::size_t>(scale - length), '0');
            out += digits;
        } else {
            out += std::string_view(digits).substr(0, static_cast<std::size_t>(length - scale));
            out += '.';
            out += std::string_view(digits).substr(static_cast<std::size_t>(length - scale));
        }
    } else if (_sign == 0) {
        // A zero with a positive exponent is plain 0; appending zeros as below would print 000.
        out = "0";
    } else {
        out += digits;
        out.append(static_cast<std::size_t>(_exponent), '0');
    }
    _text = std::move(out);
    return _text;
}

std::string BigDecimal::toCanonicalString() const { return scientific(false); }

std::string BigDecimal::messageText() const {
    // The plain text of 1E-2000000000 has two billion characters; a message
    // quoting it would exhaust memory on the way to reporting the error.
    const std::int64_t length = static_cast<std::int64_t>(_digits.size());
    // The zeros that plain text would add to the stored digits, behind them for a positive
    // exponent or in front for a negative one. Up to 1000 the plain form is used.
    const std::int64_t padding = _exponent > 0 ? _exponent : std::max<std::int64_t>(0, -std::int64_t{_exponent} - length);
    return padding <= 1000 ? toString() : toCanonicalString();
}

std::string BigDecimal::toEngineeringString() const { return scientific(true); }

std::string BigDecimal::scientific(bool engineering) const {
    std::string digits;
    for (auto d : _digits) digits += static_cast<char>('0' + d);
    std::string out = _sign < 0 ? "-" : "";
    if (_exponent == 0) return out + digits;
    const std::int64_t length = static_cast<std::int64_t>(digits.size());
    // The exponent of the first digit.
    std::int64_t adjusted = _exponent + length - 1;
    // Small fractions stay plain down to a first digit at 1E-6: 0.000001 is written out, while the
    // next smaller power becomes 1E-7.
    if (_exponent < 0 && adjusted >= -6) return toString();

    if (!engineering) {
        out += digits[0];
        if (length > 1) out += "." + digits.substr(1);
    } else {
        // Exponents that are multiples of three: one or two more digits
        // before the point for a number, the next multiple up for a zero.
        std::int64_t extra = ((adjusted % 3) + 3) % 3;
        if (_sign == 0) {
            out += "0";
            // A zero has no digits to shift, so its exponent goes up instead: 0E+4 becomes 0E+6.
            if (extra != 0) adjusted += 3 - extra;
        } else {
            std::size_t before = static_cast<std::size_t>(1 + extra);
            if (digits.size() <= before) {
                out += digits;
                // Too few digits to reach the point are filled up with zeros: 1E+5 becomes 100E+3.
                out.append(before - digits.size(), '0');
            } else {
                out += digits.substr(0, before) + "." + digits.substr(before);
            }
            adjusted -= extra;
        }
        // The shift can use up the exponent: 1E+2 is simply 100.
        if (adjusted == 0) return out;
    }
    out += "E";
    if (adjusted > 0) out += "+";
    return out + std::to_string(adjusted);
}

// ---- external form ---------------------------------------------------------------

void BigDecimal::writeExternal(std::ostream& output) const {
    // Layout: digit count, one byte for each digit, exponent, sign byte. -1.5 is 00 00 00 02, 01
    // 05, FF FF FF FF, FF. readExternal depends on this order.
    writeInt32(output, static_cast<std::int32_t>(_digits.size()));
    for (auto d : _digits) output.put(static_cast<char>(d));
    writeInt32(output, _exponent);
    output.put(static_cast<char>(_sign));
}

BigDecimal BigDecimal::readExternal(std::istream& input) {
    const std::int32_t count = readInt32(input);
    // Zero is stored as one digit, so a count below 1 cannot come from writeExternal.
    if (count < 1) badExternal("no digits");
    // Read as the digits arrive, so a damaged count cannot ask for gigabytes
    // up front.
    DecimalParts p;
    p.digits.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        int c = input.get();
        if (c == std::char_traits<char>::eof()) badExternal("truncated");
        // get() returns 0 to 255 once end of input is ruled out, so one upper bound is enough.
        if (c > 9) badExternal("not a digit");
        p.digits.push_back(static_cast<std::uint8_t>(c));
    }
    p.exponent = readInt32(input);
    int sign = input.get();
    if (sign == std::char_traits<char>::eof()) badExternal("truncated");
    // The byte comes back as 255 for a negative number; the narrowing casts turn it into -1 again.
    p.sign = static_cast<std::int8_t>(static_cast<char>(sign));
    // The parts go to the constructor without normalizing, so the rules are enforced here: zero is
    // the single digit 0 with sign 0, and other numbers have a sign of 1 or -1 and no leading
    // zero. Otherwise comparing by digit count would give wrong answers.
    bool zero = p.digits.size() == 1 && p.digits[0] == 0;
    if (p.digits.size() > 1 && p.digits[0] == 0) badExternal("leading zero");
    if (zero ? p.sign != 0 : (p.sign != 1 && p.sign != -1)) badExternal("bad sign");
    return BigDecimal(std::move(p));
}

}  // namespace fw
