/*
 * Draws a texture as up to nine quads that share one 4 by 4 grid of vertices. The constructor and
 * setTexture() check texture and grid first, so render() dereferences the texture without a test.
 * Screen positions come from slices(), texture positions from the grid alone.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/BaseTexture.h"
#include "platform/display/Painter.h"

namespace platform {

namespace {

void checkGrid(const Texture* texture, const Rectangle& grid) {
    if (!texture) throw std::invalid_argument("A nine-slice image needs a texture");
    double w = texture->pixelRegion().width / texture->scale(), h = texture->pixelRegion().height / texture->scale();
    // Negated as a whole so that a NaN coordinate, which fails its comparison, is refused too.
    if (!(grid.x >= 0 && grid.y >= 0 && grid.width >= 0 && grid.height >= 0 && grid.right() <= w &&
          grid.bottom() <= h)) {
        throw std::invalid_argument("The nine-slice grid must lie within the texture");
    }
}

// Where the three slices of one direction go: [0, a, b, size].
void slices(double textureSize, double gridStart, double gridSize, double size, double out[4]) {
    // With textureSize 30, gridStart 10 and gridSize 10, size 100 gives 0, 10, 90, 100; size 10
    // halves both ends and gives 0, 5, 5, 10.
    double first = gridStart, last = textureSize - gridStart - gridSize;
    double fixed = first + last;
    if (size < fixed && fixed > 0) {
        double k = size / fixed;
        first *= k;
        last *= k;
    }
    out[0] = 0;
    out[1] = first;
    // After shrinking, rounding could put size - last just below first; the maximum keeps the
    // edges in order.
    out[2] = std::max(first, size - last);
    out[3] = size;
}

}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<const Texture> texture, const Rectangle& grid)
    : _texture(std::move(texture)), _grid(grid) {
    checkGrid(_texture.get(), _grid);
    _w = _texture->pixelRegion().width / _texture->scale();
    _h = _texture->pixelRegion().height / _texture->scale();
}

void Scale9Image::setTexture(std::shared_ptr<const Texture> texture) {
    // Checked before the assignment, so a throw leaves the old texture in place.
    checkGrid(texture.get(), _grid);
    _texture = std::move(texture);
    setRequiresRedraw();
}

void Scale9Image::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    setRequiresRedraw();
}

void Scale9Image::render(Painter& painter) const {
    const Texture& t = *_texture;
    double s = t.scale();
    double tw = t.pixelRegion().width / s, th = t.pixelRegion().height / s;
    double xs[4], ys[4];
    slices(tw, _grid.x, _grid.width, _w, xs);
    slices(th, _grid.y, _grid.height, _h, ys);
    // Texture side, in region pixels.
    const double us[4] = {0, _grid.x * s, _grid.right() * s, tw * s};
    // v() takes region pixels, hence the scale: a grid edge at 10 units and scale 2 is pixel 20.
    const double vs[4] = {0, _grid.y * s, _grid.bottom() * s, th * s};
    // Before its draws, so that their copies carry it (DrawList::Bars). The
    // bars take the middle slice, which is what covers the stage.
    if (_dimsBars) painter.dimBars(t, {us[1], vs[1], us[2] - us[1], vs[2] - vs[1]}, _color);

    Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            vertices[row * 4 + col] = {float(xs[col]), float(ys[row]), float(t.u(us[col])), float(t.v(vs[row])), _color};
        }
    }
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A slice squeezed to nothing is left out.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            int tl = row * 4 + col;
            // Vertices are numbered row by row, so tl + 4 is straight below tl: the centre slice
            // uses 5, 6, 10 and 5, 10, 9.
            const int quad[6] = {tl, tl + 1, tl + 5, tl, tl + 5, tl + 4};
            std::copy(quad, quad + 6, indices + n);
            n += 6;
        }
    }
    // n stays 0 when the width or height is 0.
    if (n) painter.drawTriangles(t.base().get(), vertices, std::span<const int>(indices, n));
}

}  // namespace platform
