#pragma once
// A texture shown as a rectangle: the display list's image (platform::Image is
// the pixels in memory). Its own size is the texture's when made;
// width and height set through DisplayObject scale it. Changing the texture
// keeps the size (readjustSize() takes the new texture's).

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Picture : public DisplayObject {
public:
    // A null texture makes a picture that shows nothing and has no size.
    explicit Picture(std::shared_ptr<const Texture> texture);

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    virtual void setTexture(std::shared_ptr<const Texture> texture);
    void readjustSize();

    // Multiplied with the texture's colours; white leaves them as they are.
    Color color() const { return _color; }
    void setColor(Color color);
    // Whether the window's bars around a letterboxed stage show this
    // picture too, scaled to cover the window: the screens' background.
    void setShownInBars(bool on) { _shownInBars = on; }

    void render(Painter& painter) const override;

protected:
    Rectangle localBounds() const override { return {0, 0, _w, _h}; }

    std::shared_ptr<const Texture> _texture;
    double _w = 0, _h = 0;
    Color _color;
    bool _shownInBars = false;
};

}  // namespace platform
