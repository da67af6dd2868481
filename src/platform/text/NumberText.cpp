/*
 * Converts doubles to decimal text and back with double-conversion. shortest() answers nan,
 * infinity and zero itself, then splits the magnitude into digits and a point position, lays these
 * out plainly and with an exponent, and keeps the shorter text. The helpers work on magnitudes
 * alone, so the sign is put in front at the end. parse() checks the grammar first and only then
 * lets the library convert.
 */
#include "platform/text/NumberText.h"

#include <double-conversion/double-conversion.h>

#include <cmath>
#include <limits>

namespace platform {

namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringToDoubleConverter;

// The shortest digits of a finite, non-zero magnitude: value = 0.digits × 10^point.
struct Digits {
    std::string digits;
    // 1500 is "15" with point 4, and 0.015 is "15" with point -1.
    int point = 0;
};

Digits shortestDigits(double magnitude) {
    // The extra char is for the terminating null that DoubleToAscii writes.
    char buffer[DoubleToStringConverter::kBase10MaximalLength + 1];
    bool sign = false;
    int length = 0;
    int point = 0;
    DoubleToStringConverter::DoubleToAscii(magnitude, DoubleToStringConverter::SHORTEST, 0, buffer, sizeof buffer,
                                           &sign, &length, &point);
    return {std::string(buffer, static_cast<std::size_t>(length)), point};
}

// A whole number written out in full: every digit of its exact value, as
// std::to_chars writes it, not the shortest digits padded with zeros.
std::string wholeDigits(double magnitude) {
    char buffer[DoubleToStringConverter::kMaxFixedDigitsBeforePoint + 2];
    bool sign = false;
    int length = 0;
    int point = 0;
    DoubleToStringConverter::DoubleToAscii(magnitude, DoubleToStringConverter::FIXED, 0, buffer, sizeof buffer, &sign,
                                           &length, &point);
    // When the buffer holds fewer digits than stand before the point, zeros fill the gap: "15"
    // with point 4 gives "1500". The magnitude must be whole, so that point is not below length.
    return std::string(buffer, static_cast<std::size_t>(length)) +
           std::string(static_cast<std::size_t>(point - length), '0');
}

std::string plainText(double magnitude, const Digits& d) {
    const auto k = static_cast<int>(d.digits.size());
    // "15" with point -1 gives "0." + "0" + "15" = "0.015".
    if (d.point <= 0) return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    if (d.point >= k) return wholeDigits(magnitude);
    // Here the point falls inside the digits: "125" with point 2 gives "12.5".
    return d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
}

std::string exponentText(const Digits& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    // One less than point, because this form has a digit before the decimal point: "15" with point
    // 4 becomes "1.5e+03".
    const int exponent = d.point - 1;
    out += exponent < 0 ? "e-" : "e+";
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2) magnitude.insert(0, "0");
    return out + magnitude;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar of parse(), checked before conversion so that the converter
// never sees anything it would read differently.
bool isDecimalText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // Rejects "", "-" and "."; "5." and ".5" both pass.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
        // An exponent mark needs digits after it, so "1e" and "1e+" fail.
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

std::string NumberText::shortest(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    // Also true for -0, whose sign was taken from the sign bit above, giving "-0".
    if (value == 0) return sign + "0";
    Digits d = shortestDigits(std::fabs(value));
    std::string exponent = exponentText(d);
    // A plain form of more whole digits than that is never the shorter one
    // (and could not be written in full past 60 digits).
    if (d.point > static_cast<int>(exponent.size())) return sign + exponent;
    std::string plain = plainText(std::fabs(value), d);
    // 1000 stays plain (4 characters against 5 for "1e+03"), 10000 ties and stays plain, and
    // 0.0001 becomes "1e-04" (5 against 6).
    return sign + (exponent.size() < plain.size() ? exponent : plain);
}

std::string NumberText::ecmaScript(double value) {
    char buffer[64];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    DoubleToStringConverter::EcmaScriptConverter().ToShortest(value, &builder);
    return builder.Finalize();
}

std::optional<double> NumberText::parse(std::string_view text) {
    if (!isDecimalText(text)) return std::nullopt;
    // The 0.0 is the converter's result for empty text, which the grammar check has already
    // refused; NaN is its result for text it cannot read, tested below.
    static const StringToDoubleConverter converter(StringToDoubleConverter::NO_FLAGS, 0.0,
                                                   std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr);
    int processed = 0;
    double value = converter.StringToDouble(text.data(), static_cast<int>(text.size()), &processed);
    if (processed != static_cast<int>(text.size()) || std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace platform
