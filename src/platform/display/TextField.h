#pragma once
// Text in a box, drawn with a bitmap font. The font is named by face and
// looked up in the FontRegistry (again whenever the registry changes); a
// name that is not registered, a device font's say, falls back on the
// built-in font. Bitmap fonts have no bold cut, so bold text is drawn
// twice, a hair apart.
//
// width and height are the box, not a scale. The box is what touches hit
// and what the bounds are, whatever the text's extent.

#include <memory>
#include <string>

#include "platform/display/SizedDisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

class TextField : public SizedDisplayObject {
public:
    TextField(double width, double height, std::string text = "", std::string fontName = "", double fontSize = 12,
              Color color = Color::rgb(0x000000), bool bold = false);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    // Units; zero or less takes the font's own size.
    double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    Color color() const { return _color; }
    void setColor(Color color);
    bool bold() const { return _bold; }
    void setBold(bool bold);
    // An outline of the box, in the text's colour.
    bool border() const { return _border; }
    void setBorder(bool border);
    // Shrink the text until it fits the box.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);

    // Where the glyphs are, in the field's units, and the size they are
    // drawn at (below fontSize when shrunk to fit).
    Rectangle textBounds() const;
    double renderedFontSize() const;
    // The font in use: the registered one, or the built-in one.
    std::shared_ptr<const BitmapFont> font() const;

    void render(Painter& painter) const override;

protected:
    void sizeChanged() override { changed(); }

private:
    void changed();
    const TextLayoutResult& layout() const;

    std::string _text, _fontName;
    double _fontSize;
    Color _color;
    bool _bold, _border = false, _autoScale = false;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;

    mutable bool _layoutValid = false;
    mutable std::uint64_t _fontGeneration = 0;
    mutable std::shared_ptr<const BitmapFont> _font;
    mutable TextLayoutResult _layout;
};

}  // namespace platform
