/*
 * Reads attribute texts as numbers, flags and colours in two layers. The parse functions work on
 * bare text and report trouble through their result, such as NaN, while the element functions
 * fetch the attribute and delegate to them. The checks are stacked: size relies on finiteNumber,
 * which relies on number, and only those two stricter readers throw. No state is kept between
 * calls.
 */
#include "framework/view/layout/LayoutAttributes.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/text/NumberText.h"

namespace fw {

namespace {

// Compared by hand, so the result does not depend on the C locale and a negative char needs no
// special care.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whole-text match of [+-]? (d+ (. d*)? | . d+) ([eE] [+-]? d+)?, checked
// here so that the layout's own rule for numbers stays visible.
bool isDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, while "." and
    // "+" do not.
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (expDigits == 0) return false;
    }
    // Leftover text means no match: "12px" stops at index 2 of 4 and is refused.
    return i == s.size();
}

}  // namespace

double LayoutAttributes::parseNumber(std::string_view text) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string_view s = trim(text);
    if (s.empty()) return 0;
    // A bare "0x" is too short for this branch and a signed "-0x10" does not start with 0. Both
    // fall through to the decimal check, which turns them into NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double value = 0;
        for (char c : s.substr(2)) {
            int d = hexDigit(c);
            if (d < 0) return nan;
            // Summed as a double, so long texts cannot overflow an integer. "0x1F" goes 0, 1, then
            // 1 * 16 + 15 = 31.
            value = value * 16 + d;
        }
        return value;
    }
    if (!isDecimal(s)) return nan;
    if (s.front() == '+') s.remove_prefix(1);
    // Out of range, the magnitude overflows to infinity or underflows to 0.
    return platform::NumberText::parse(s).value_or(nan);
}

bool LayoutAttributes::parseFlag(std::string_view text, bool defaultValue) {
    // The text is not trimmed here, so " true" reads false, and a lone blank reads false even when
    // the default is true.
    if (text.empty()) return defaultValue;
    return text == "true";
}

std::uint32_t LayoutAttributes::parseColour(std::string_view text) {
    double d = parseNumber(text);
    // Infinity also reads 0. It has to stop here, since fmod would turn it into NaN, which has no
    // defined conversion to an integer.
    if (!std::isfinite(d)) return 0;
    // Wraps modulo 2^32 as an unsigned conversion of a number does, so -1
    // reads 0xFFFFFFFF rather than being clamped.
    double wrapped = std::fmod(std::trunc(d), 4294967296.0);
    // fmod keeps the sign of its first operand. For -1 it gives -1, and adding 2^32 makes
    // 4294967295, which the cast can hold.
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

double LayoutAttributes::number(const platform::XmlElement& element, std::string_view name) {
    return parseNumber(element.attribute(name));
}

double LayoutAttributes::finiteNumber(const platform::XmlElement& element, std::string_view name) {
    const double value = number(element, name);
    // Catches both unreadable text, which arrives as NaN, and overflow such as "1e999". An absent
    // or empty attribute passes, because it reads 0.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(std::string(name) + " must be a finite number: " + element.outerXml());
    }
    return value;
}

double LayoutAttributes::size(const platform::XmlElement& element, std::string_view name) {
    const double value = finiteNumber(element, name);
    // The limit itself is allowed, and so are negative values down to -16384. NaN would slip
    // through this comparison, so finiteNumber must run first.
    if (std::fabs(value) > MAX_SIZE) {
        throw std::invalid_argument(std::string(name) + " must be at most " + std::to_string(int(MAX_SIZE)) +
                                    ": " + element.outerXml());
    }
    return value;
}

bool LayoutAttributes::flag(const platform::XmlElement& element, std::string_view name, bool defaultValue) {
    return parseFlag(element.attribute(name), defaultValue);
}

std::uint32_t LayoutAttributes::colour(const platform::XmlElement& element, std::string_view name) {
    return parseColour(element.attribute(name));
}

std::string LayoutAttributes::text(const platform::XmlElement& element, std::string_view name) {
    return element.attribute(name);
}

bool LayoutAttributes::isTrue(const platform::XmlElement& element, std::string_view name) {
    return element.attribute(name) == "true";
}

}  // namespace fw
