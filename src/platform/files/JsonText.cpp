/*
 * Appends numbers and strings as JSON text to the end of a string the caller owns, keeping no
 * state between calls. A number is first reduced to its significant digits and a power of ten,
 * whole values by integer conversion and others by taking apart NumberText's output. Both paths
 * then meet in one helper, which compares the lengths of the two spellings before writing either.
 * Strings are walked byte by byte: multi-byte characters are validated and copied whole, and ASCII
 * is escaped where JSON demands it.
 */
#include "platform/files/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/text/NumberText.h"

namespace platform {

namespace {

// Leaves the sign out, which the caller counts itself; 0 has one digit.
std::size_t decimalDigits(long long n) {
    std::size_t digits = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++digits;
    return digits;
}

// The shortest of the plain and the exponent form of the number whose
// significant digits are `digits` (no leading or trailing zero) and whose
// first digit stands for 10^exponent; plain on a tie.
void appendShortest(std::string& out, bool negative, std::string_view digits, long long exponent) {
    const auto count = static_cast<long long>(digits.size());
    // Digits "1" with exponent 2 take 3 characters either way, so the tie gives "100"; exponent 3
    // takes 4 against 3 and gives "1e3". The minus sign of the number costs both forms the same
    // and is not counted.
    const long long plainLength = exponent >= 0 ? std::max(count, exponent + 1) + (count > exponent + 1 ? 1 : 0)
                                                : 2 - exponent - 1 + count;
    const long long exponentLength =
        count + (count > 1 ? 1 : 0) + 1 + (exponent < 0 ? 1 : 0) + static_cast<long long>(decimalDigits(exponent));
    if (negative) out += '-';
    if (plainLength <= exponentLength) {
        if (exponent < 0) {
            out += "0.";
            // Digits "1" with exponent -2 need one zero after the point: "0.01".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (count > exponent + 1) {
            out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            out += digits;
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        }
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'e';
    out += std::to_string(exponent);
}

}  // namespace

void JsonText::appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        // JSON has no spelling for these values.
        out += "null";
        return;
    }
    // Whole numbers (every record and count) without the general conversion.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        char buffer[24];
        // Below 2^53 the cast is exact and cannot overflow.
        const auto whole = static_cast<long long>(value);
        auto end = std::to_chars(buffer, buffer + sizeof buffer, whole < 0 ? -whole : whole).ptr;
        // Taken before the trailing zeros are dropped, so the exponent still counts them: 1500 has
        // length 4 and becomes "15" with exponent 3.
        const auto length = static_cast<long long>(end - buffer);
        while (end - buffer > 1 && end[-1] == '0') --end;
        appendShortest(out, whole < 0, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), length - 1);
        return;
    }
    // The shortest digits as NumberText writes them ("1.5e+300", "0.001"),
    // taken apart into digits and exponent.
    const std::string text = NumberText::shortest(value);
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) ++i;
    std::string digits;
    long long pointAt = -1;  // digits before the point
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            pointAt = static_cast<long long>(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (pointAt < 0) pointAt = static_cast<long long>(digits.size());
    long long exponent = pointAt - 1;
    if (i < text.size()) {
        long long e = 0;
        const char* from = text.data() + i + 1;
        // from_chars does not accept a leading plus sign.
        if (*from == '+') ++from;
        std::from_chars(from, text.data() + text.size(), e);
        exponent += e;
    }
    // A digit other than 0 is always found, since zero took the whole-number path. "0.001" arrives
    // as "0001" with exponent 0; dropping three zeros leaves "1" with exponent -3.
    std::size_t first = digits.find_first_not_of('0');
    exponent -= static_cast<long long>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    appendShortest(out, negative, digits, exponent);
}

void JsonText::appendText(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // The length of the UTF-8 character here, or 0 when the bytes
            // are none (overlong, a surrogate, beyond Unicode, cut short).
            std::size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
            // Also keeps the loop below from reading past the end.
            if (i + length > s.size()) length = 0;
            std::uint32_t code = c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(s[i + k]);
                // Setting the length to 0 ends the loop too.
                if ((next >> 6) != 0x2) length = 0;
                code = code << 6 | (next & 0x3F);
            }
            // Indexed by length; a smaller code is overlong. The bytes C0 AF decode to 0x2F, below
            // 0x80, so each is replaced on its own.
            static constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
            if (length && (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
                length = 0;
            }
            if (length == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD for the byte that starts no character
                ++i;
            } else {
                out.append(s, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static constexpr char HEX[] = "0123456789abcdef";
                    out += "\\u00";
                    out += HEX[c >> 4];
                    out += HEX[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace platform
