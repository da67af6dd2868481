#pragma once
// How the layout document's attribute texts read as values. The document is
// written by hand, so the forms are forgiving about blanks but exact about
// flags: only the text "true" switches a flag on, which keeps a stray
// "True" or "yes" from silently meaning something.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace fw {

class LayoutAttributes {
public:
    // Decimal (sign, fraction, exponent) or hexadecimal with a leading 0x,
    // blanks around it ignored; empty reads 0, anything else unreadable NaN.
    static double parseNumber(std::string_view text);
    // Empty keeps the default; otherwise true only for exactly "true".
    static bool parseFlag(std::string_view text, bool defaultValue);
    // A number taken as an unsigned 32-bit integer (0xRRGGBB); NaN reads 0.
    static std::uint32_t parseColour(std::string_view text);

    static double number(const pugi::xml_node& element, const char* name);
    static bool flag(const pugi::xml_node& element, const char* name, bool defaultValue);
    static std::uint32_t colour(const pugi::xml_node& element, const char* name);
    static std::string text(const pugi::xml_node& element, const char* name);
    // The value of "include" or "dynamic": whether the attribute is "true".
    static bool isTrue(const pugi::xml_node& element, const char* name);
};

}  // namespace fw
