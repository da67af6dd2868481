#pragma once
// How the layout document's attribute texts read as values. The document is
// written by hand, so the forms are forgiving about blanks but exact about
// flags: only the text "true" switches a flag on, which keeps a stray
// "True" or "yes" from silently meaning something.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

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

    // An absent attribute reads as an empty one.
    static double number(const platform::XmlElement& element, std::string_view name);
    // Numbers that become positions, sizes and scales of display objects:
    // infinity or NaN there would reach integer conversions, loops and
    // allocations, so they are refused with an std::invalid_argument naming
    // the element. A size must also lie within MAX_SIZE either way.
    static double finiteNumber(const platform::XmlElement& element, std::string_view name);
    static double size(const platform::XmlElement& element, std::string_view name);
    // Far beyond any screen the game lays out, far below sizes whose pixels
    // or pieces could exhaust memory.
    static constexpr double MAX_SIZE = 16384;
    static bool flag(const platform::XmlElement& element, std::string_view name, bool defaultValue);
    static std::uint32_t colour(const platform::XmlElement& element, std::string_view name);
    static std::string text(const platform::XmlElement& element, std::string_view name);
    // Whether the attribute is "true": how include and dynamic are read.
    static bool isTrue(const platform::XmlElement& element, std::string_view name);
};

}  // namespace fw
