/*
 * Gives each fully transparent pixel that touches a visible one the average colour of its visible
 * neighbours, leaving its alpha at 0.
 */
#include "platform/render/TransparentEdges.h"

namespace platform {

Image bleedIntoTransparent(const Image& image) {
    Image out = image;
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &out.rgba[(std::size_t(y) * w + x) * 4];
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    // Read from the input rather than `out`, so a colour just filled in cannot
                    // spread on into the next pixel.
                    const std::uint8_t* q = &image.rgba[(std::size_t(ny) * w + nx) * 4];
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            }
            if (n) {
                // Whole-number division rounds down: two neighbours with red 10 and 13 give 23 / 2
                // = 11.
                for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(sum[c] / n);
            }
        }
    }
    out.edgesBled = true;
    return out;
}

}  // namespace platform
