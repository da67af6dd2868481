// The fallback font: the printable ASCII glyphs of stb_easy_font, which
// draws letters as little rectangles, painted once into a texture so that
// it works like any other bitmap font. Plain, but never missing.

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BitmapFont.h"

namespace platform {

namespace {

constexpr int FIRST = 32, LAST = 126;
constexpr int CELL_W = 8, CELL_H = 12;  // units, as the glyph shapes are laid out
constexpr int PIXELS = 2;                // per unit, so scaled-up text stays sharp longer
constexpr int PAD = 1;                   // pixels around each cell against bleeding
constexpr int COLUMNS = 16;

std::shared_ptr<const BitmapFont> makeBuiltIn() {
    const int cellPx = CELL_W * PIXELS + 2 * PAD, cellPy = CELL_H * PIXELS + 2 * PAD;
    const int count = LAST - FIRST + 1, rows = (count + COLUMNS - 1) / COLUMNS;
    auto image = std::make_shared<Image>(COLUMNS * cellPx, rows * cellPy);
    struct Placed {
        int code, ox, oy, advance, width;
    };
    std::vector<Placed> placed;

    // Quads of four vertices of four floats each; a glyph has a few dozen at most.
    static float buffer[16 * 200];
    for (int code = FIRST; code <= LAST; ++code) {
        int index = code - FIRST, col = index % COLUMNS, row = index / COLUMNS;
        int ox = col * cellPx + PAD, oy = row * cellPy + PAD;
        char text[2] = {static_cast<char>(code), 0};
        int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof buffer);
        int right = 0;
        for (int q = 0; q < quads; ++q) {
            const float* v0 = buffer + q * 16;
            const float* v2 = buffer + q * 16 + 8;
            int x0 = static_cast<int>(std::floor(std::min(v0[0], v2[0]) * PIXELS));
            int x1 = static_cast<int>(std::ceil(std::max(v0[0], v2[0]) * PIXELS));
            int y0 = static_cast<int>(std::floor(std::min(v0[1], v2[1]) * PIXELS));
            int y1 = static_cast<int>(std::ceil(std::max(v0[1], v2[1]) * PIXELS));
            x1 = std::min(x1, CELL_W * PIXELS);
            right = std::max(right, x1);
            for (int y = std::max(0, y0); y < std::min(y1, CELL_H * PIXELS); ++y) {
                for (int x = std::max(0, x0); x < x1; ++x) image->setPixel(ox + x, oy + y, Color{255, 255, 255, 255});
            }
        }
        placed.push_back({code, ox, oy, stb_easy_font_width(text), (right + PIXELS - 1) / PIXELS});
    }

    auto page = Texture::fromImage(image, PIXELS);
    auto font = std::make_shared<BitmapFont>("", CELL_H, CELL_H, 9);
    for (const Placed& p : placed) {
        BitmapChar glyph;
        glyph.id = p.code;
        glyph.xAdvance = p.advance;
        glyph.width = p.width;
        glyph.height = CELL_H;
        if (p.width > 0) {
            glyph.texture = Texture::fromTexture(page, {double(p.ox) / PIXELS, double(p.oy) / PIXELS, double(p.width), CELL_H});
        }
        font->addChar(std::move(glyph));
    }
    return font;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::builtIn() {
    static const std::shared_ptr<const BitmapFont> font = makeBuiltIn();
    return font;
}

}  // namespace platform
