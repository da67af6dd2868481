// Fuzzes BigDecimal: construction from text, doubles and the external form,
// then one operation on the parsed values, then checks that the result
// reads back as itself. Any crash, sanitizer report, or broken round trip is
// a finding; the errors BigDecimal is meant to raise are not.
//
// Input: byte 0 picks the operation (or a double, the external form, or
// createFromUnscaledInteger), byte 1 the precision (PLAIN for half the
// values), byte 2 the rounding mode (8 and 9 are not modes), byte 3 the
// lostDigits flag, bytes 4-7 an integer argument; the rest is the left
// operand's text, then after a newline the right operand's.
//
// Some operations are exact and as long as the numbers say: 1E+2000000000
// written plainly is two billion characters. Those are legitimate, so the
// target skips the inputs whose work would be that large, from the operands'
// digits and exponents, instead of running out of time or memory.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/math/BigDecimal.h"
#include "framework/math/MathContext.h"

namespace {

using fw::BigDecimal;
using fw::MathContext;

constexpr std::int64_t MAX_LENGTH = 20000;  // digits an exact result may have
constexpr std::int64_t MAX_WORK = 4000000;  // digit steps of a long multiplication or division

void require(bool condition) {
    if (!condition) std::abort();
}

// Digits and exponent, read off the external form.
struct Shape {
    std::int64_t digits;
    std::int64_t exponent;

    explicit Shape(const BigDecimal& x) {
        std::stringstream s;
        x.writeExternal(s);
        std::string bytes = s.str();
        auto int32At = [&](std::size_t at) {
            std::uint32_t u = 0;
            for (int i = 0; i < 4; ++i) u = (u << 8) | static_cast<unsigned char>(bytes[at + i]);
            return static_cast<std::int64_t>(static_cast<std::int32_t>(u));
        };
        digits = int32At(0);
        exponent = int32At(4 + static_cast<std::size_t>(digits));
    }
    std::int64_t top() const { return digits + exponent; }
    // The length of the plain text, roughly.
    std::int64_t plainLength() const { return digits + (exponent > 0 ? exponent : -exponent); }
};

bool small(const BigDecimal& x) { return Shape(x).plainLength() <= MAX_LENGTH; }

void checkRoundTrips(const BigDecimal& x) {
    require(BigDecimal(x.toCanonicalString()).equals(x));
    std::stringstream s;
    x.writeExternal(s);
    require(BigDecimal::readExternal(s).equals(x));
    (void)x.numberValue();
    if (!small(x)) return;
    BigDecimal plain(x.toString());
    require(plain.compareTo(x) == 0);
    if (x.scale() >= 0) require(plain.equals(x));
    require(BigDecimal(x.toEngineeringString()).compareTo(x) == 0);
}

// Whether an exact sum of a and b stays within bounds.
bool sumIsSmall(const Shape& a, const Shape& b) {
    std::int64_t top = a.top() > b.top() ? a.top() : b.top();
    std::int64_t bottom = a.exponent < b.exponent ? a.exponent : b.exponent;
    return top - bottom <= MAX_LENGTH;
}

// Whether a long division producing digits down to `scale` stays within bounds.
bool quotientIsSmall(const Shape& a, const Shape& b, std::int64_t scale) {
    std::int64_t first = a.exponent - b.exponent + a.digits - b.digits;
    std::int64_t steps = first + scale + 2;
    std::int64_t width = a.digits > b.digits ? a.digits : b.digits;
    return steps <= MAX_LENGTH && steps * width <= MAX_WORK;
}

BigDecimal run(int op, const BigDecimal& a, const BigDecimal& b, const MathContext& mc,
               MathContext::RoundingMode mode, std::int32_t n) {
    const Shape sa(a);
    const Shape sb(b);
    const bool plain = mc.digits() == 0;
    const bool exactSum = !plain || sumIsSmall(sa, sb);
    const std::int64_t targetScale = sa.exponent < 0 ? -sa.exponent : 0;
    switch (op) {
    case 0: return exactSum ? a.add(b, mc) : a;
    case 1: return exactSum ? a.subtract(b, mc) : a;
    case 2: return !plain || sa.digits * sb.digits <= MAX_WORK ? a.multiply(b, mc) : a;
    case 3: return !plain || quotientIsSmall(sa, sb, targetScale) ? a.divide(b, mc) : a;
    case 4: return quotientIsSmall(sa, sb, targetScale) ? a.divideRound(b, mode) : a;
    case 5: return quotientIsSmall(sa, sb, n) ? a.divideScaleRound(b, n, mode) : a;
    case 6: return !plain || quotientIsSmall(sa, sb, 0) ? a.divideInteger(b, mc) : a;
    case 7: return !plain || quotientIsSmall(sa, sb, 0) ? a.remainder(b, mc) : a;
    case 8: {
        std::int64_t power = n < 0 ? -static_cast<std::int64_t>(n) : n;
        if (plain && power * sa.digits > 4000 && sa.digits > 0) return a;
        return a.pow(n, mc);
    }
    case 9: return exactSum ? BigDecimal(a.compareTo(b, mc)) : a;
    case 10: return exactSum ? a.max(b, mc) : a;
    case 11: return exactSum ? a.min(b, mc) : a;
    case 12: return a.negate(mc);
    case 13: return a.plus(mc);
    case 14: return a.abs(mc);
    case 15: return static_cast<std::int64_t>(n) + sa.exponent <= MAX_LENGTH ? a.setScale(n, mode) : a;
    case 16: return sa.exponent - n <= MAX_LENGTH ? a.movePointLeft(n) : a;
    case 17: return sa.exponent + n <= MAX_LENGTH ? a.movePointRight(n) : a;
    case 18: return small(a) ? BigDecimal(a.intValueExact()) : a;
    default: return BigDecimal(static_cast<std::int32_t>(a.equals(b)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const int op = data[0] % 23;
    const int digits = data[1] < 128 ? 0 : data[1] % 41;
    // Contexts take the eight modes; the operations that take a mode alone
    // also get the two values that are not modes.
    const auto mode = static_cast<MathContext::RoundingMode>(data[2] % 10);
    const auto contextMode = static_cast<MathContext::RoundingMode>(data[2] % 8);
    const bool lostDigits = data[3] & 1;
    std::int32_t n;
    std::memcpy(&n, data + 4, sizeof n);
    std::string_view rest(reinterpret_cast<const char*>(data + 8), size - 8);
    auto newline = rest.find('\n');
    std::string_view left = rest.substr(0, newline);
    std::string_view right = newline == std::string_view::npos ? std::string_view("1") : rest.substr(newline + 1);

    try {
        if (op == 20) {
            // The rest as a double, any bit pattern.
            if (rest.size() < sizeof(double)) return 0;
            double d;
            std::memcpy(&d, rest.data(), sizeof d);
            checkRoundTrips(BigDecimal(d));
            return 0;
        }
        if (op == 21) {
            std::stringstream s{std::string(rest)};
            checkRoundTrips(BigDecimal::readExternal(s));
            return 0;
        }
        MathContext mc(digits, contextMode, lostDigits);
        if (op == 22) {
            checkRoundTrips(BigDecimal::createFromUnscaledInteger(left, n, mc));
            return 0;
        }
        BigDecimal a(left);
        BigDecimal b(right);
        checkRoundTrips(a);
        checkRoundTrips(b);
        checkRoundTrips(run(op, a, b, mc, mode, n));
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
