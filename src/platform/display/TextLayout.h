#pragma once
// Where the glyphs of a text go in a box: lines broken at spaces (a word
// wider than the box is broken between letters), each line aligned, the
// block aligned vertically. With shrink-to-fit the size goes down a unit
// at a time until the whole text fits, words unbroken; without it, lines
// that do not fit below are left out, except the first.

#include <string_view>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/geom/Rectangle.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct PlacedGlyph {
    const BitmapChar* glyph;
    double x, y;  // top-left of the glyph's picture, in box units
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels
    double fontSize = 0;              // the size used, after any shrinking
    double scale = 1;                 // box units per font unit
    int lines = 0;
    Rectangle bounds;                 // of the placed glyphs' pictures
};

class TextLayout {
public:
    // A size of zero or less means the font's own size. The text is UTF-8;
    // characters the font lacks are left out.
    static TextLayoutResult arrange(const BitmapFont& font, std::string_view text, double boxWidth, double boxHeight,
                                    double fontSize, HAlign hAlign, VAlign vAlign, bool shrinkToFit);
};

}  // namespace platform
