#pragma once
// A font of pictures: one texture holding every glyph, and where each glyph
// sits, how far it moves the pen and how pairs of glyphs kern. Read from an
// AngelCode BMFont XML descriptor:
//
//   <font>
//     <info face="StickRice" size="80"/>
//     <common lineHeight="74" base="60" scaleW="512" scaleH="384" pages="1"/>
//     <pages><page id="0" file="StickRice.png"/></pages>
//     <chars count="1"><char id="65" x="0" y="0" width="40" height="52"
//       xoffset="1" yoffset="8" xadvance="42" page="0"/></chars>
//     <kernings><kerning first="65" second="86" amount="-3"/></kernings>
//   </font>
//
// Pixel values are divided by the page texture's scale, so a font whose
// page is loaded at scale 2 measures the same in units. Only one page is
// supported: the game's font fits one.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/Texture.h"
#include "platform/xml/XmlElement.h"

namespace platform {

struct BitmapChar {
    int id = 0;
    std::shared_ptr<const Texture> texture;  // nullptr for a glyph without pixels (space)
    double xOffset = 0, yOffset = 0, xAdvance = 0;
    double width = 0, height = 0;
    std::unordered_map<int, double> kerning;  // by the next glyph's id

    double kerningBefore(int nextId) const {
        auto it = kerning.find(nextId);
        return it == kerning.end() ? 0 : it->second;
    }
};

class BitmapFont {
public:
    // Sizes are in texture pixels; the game's font is 80.
    static constexpr double MAX_SIZE = 4096;

    BitmapFont(std::string name, double size, double lineHeight, double baseline);
    // Throws std::invalid_argument for a null texture, a descriptor without
    // <info>/<common>, glyphs on another page, a size beyond MAX_SIZE, a
    // character code that is none, or numbers that are not finite.
    BitmapFont(std::shared_ptr<const Texture> texture, const XmlElement& descriptor);

    // The font every text field falls back on when its font name is not
    // registered: plain, ASCII, drawn in code.
    static std::shared_ptr<const BitmapFont> builtIn();

    // The face name of the descriptor.
    const std::string& name() const { return _name; }
    // The size the glyphs were drawn at, in units; text at another size is
    // scaled by size / this.
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    double baseline() const { return _baseline; }

    void addChar(BitmapChar glyph);
    void addKerning(int first, int second, double amount);
    // nullptr when the font has no glyph of that code point.
    const BitmapChar* getChar(int id) const;
    int numChars() const { return static_cast<int>(_chars.size()); }

private:
    std::string _name;
    double _size, _lineHeight, _baseline;
    std::map<int, BitmapChar> _chars;
};

}  // namespace platform
