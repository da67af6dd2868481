/*
 * Draws one tinted texture over a rectangle whose size is stored apart from it; the setters here
 * skip equal values and otherwise ask for a redraw.
 */
#include "platform/display/Picture.h"

#include "platform/display/Painter.h"

namespace platform {

Picture::Picture(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) { readjustSize(); }

void Picture::setTexture(std::shared_ptr<const Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    setRequiresRedraw();
}

void Picture::readjustSize() {
    // Without a texture the box collapses to 0 by 0, so localBounds() is empty too.
    _w = _texture ? _texture->width() : 0;
    _h = _texture ? _texture->height() : 0;
    setRequiresRedraw();
}

void Picture::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    setRequiresRedraw();
}

void Picture::render(Painter& painter) const {
    if (!_texture) return;
    // Before its draw, so that the draw's copies carry it (DrawList::Backdrop).
    if (_shownInBars) painter.showInBars(*_texture, {0, 0, _w, _h});
    painter.drawTexture(*_texture, {0, 0, _w, _h}, _color);
}

}  // namespace platform
