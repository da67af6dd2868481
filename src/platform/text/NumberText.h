#pragma once
// Exact conversions between doubles and decimal text, the same on every
// target: the web's C++ library has no floating-point std::from_chars or
// std::to_chars, and printf/strtod stand-ins are not exact.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class NumberText {
public:
    // The shortest text that reads back as the same double, as
    // std::to_chars(first, last, value) writes it: plain or with an exponent
    // ("1e+21", "1e-07"), whichever is shorter, plain on a tie; "inf", "nan".
    static std::string shortest(double value);

    // The text ECMAScript's Number to String gives: the same shortest
    // digits, plain from 1e-6 up to (not including) 1e21, "0" for -0,
    // "Infinity", "NaN".
    static std::string ecmaScript(double value);

    // The whole text as a decimal number: an optional "-", digits with at
    // most one ".", at least one digit, and an optional exponent ("e" or "E",
    // an optional sign, digits). No "+" in front, no spaces, no hex, no
    // "inf" or "nan". A magnitude beyond the doubles gives infinity, one
    // below them zero, with the text's sign.
    static std::optional<double> parse(std::string_view text);
};

}  // namespace platform
