/*
 * Covers the area with one quad per tile and draws them all in a single call. The constructor
 * sizes the area to one tile; setTexture leaves the area alone, so a new texture changes only how
 * many tiles fill it. The loops in render end because tiles have a size above zero and the area is
 * finite.
 */
#include "platform/display/TiledImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/BaseTexture.h"
#include "platform/display/Painter.h"

namespace platform {

namespace {
void check(const Texture* t) {
    if (!t) throw std::invalid_argument("A tiled image needs a texture");
    // A tile of zero width or height would never advance the loops in render.
    if (!(t->pixelRegion().width > 0 && t->pixelRegion().height > 0)) {
        throw std::invalid_argument("A tiled image needs a texture with a size");
    }
}
}  // namespace

TiledImage::TiledImage(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {
    check(_texture.get());
    // Measured from the kept pixels rather than width(), so a trimmed margin does not count
    // towards the tile; render steps by the same size.
    _w = _texture->pixelRegion().width / _texture->scale();
    _h = _texture->pixelRegion().height / _texture->scale();
}

void TiledImage::setTexture(std::shared_ptr<const Texture> texture) {
    // Checked before the assignment, so a refused texture leaves the old one in place.
    check(texture.get());
    _texture = std::move(texture);
    setRequiresRedraw();
}

void TiledImage::checkSize(double width, double height) const {
    // An infinite or NaN size would tile for ever.
    if (!std::isfinite(width) || !std::isfinite(height)) {
        throw std::invalid_argument("A tiled image needs a finite size");
    }
}

void TiledImage::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    setRequiresRedraw();
}

void TiledImage::render(Painter& painter) const {
    const Texture& t = *_texture;
    double s = t.scale();
    double tw = t.pixelRegion().width / s, th = t.pixelRegion().height / s;
    // Clearing keeps the vectors' capacity, so later redraws can reuse it.
    _vertices.clear();
    _indices.clear();
    for (double y = 0; y < _h; y += th) {
        double h = std::min(th, _h - y);
        for (double x = 0; x < _w; x += tw) {
            // An area 250 wide with tiles of 100 gets columns at 0, 100 and 200, the last 50 wide.
            double w = std::min(tw, _w - x);
            float l = float(x), tp = float(y), r = float(x + w), b = float(y + h);
            // Texture coordinates are cut along with the tile, so it is cropped, not squeezed: at
            // scale 2 a width of 50 units samples 100 pixels.
            float u0 = float(t.u(0)), v0 = float(t.v(0)), u1 = float(t.u(w * s)), v1 = float(t.v(h * s));
            int first = static_cast<int>(_vertices.size());
            const Vertex q[4] = {{l, tp, u0, v0, _color}, {r, tp, u1, v0, _color}, {r, b, u1, v1, _color},
                                 {l, b, u0, v1, _color}};
            _vertices.insert(_vertices.end(), q, q + 4);
            // Two triangles share a diagonal; the second tile's are 4, 5, 6 and 4, 6, 7.
            const int quad[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
            _indices.insert(_indices.end(), quad, quad + 6);
        }
    }
    painter.drawTriangles(t.base().get(), _vertices, _indices);
}

}  // namespace platform
