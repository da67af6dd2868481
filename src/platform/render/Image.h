#pragma once
// A decoded picture in memory: straight (not premultiplied) RGBA, 8 bits per
// channel, rows top to bottom. Renderers keep the Image a texture was made
// from, so a lost rendering context can be recovered by uploading it again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
    // 0xRRGGBB with full alpha.
    static constexpr Color rgb(std::uint32_t v) {
        return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
    }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    // Transparent pixels already carry their visible neighbours' colour
    // (TransparentEdges.h): a renderer need not do it again.
    bool edgesBled = false;
    // On the web, a picture the page holds decoded (web/pre.js): its number,
    // and no pixels here; the renderer takes it from the page. 0 otherwise.
    int pagePicture = 0;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    // Its pixels (none for a picture the page holds) match its size.
    bool wellFormed() const {
        if (width < 0 || height < 0) return false;
        return pagePicture != 0 ? rgba.empty()
                                : rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }

    Color pixel(int x, int y) const {
        const std::uint8_t* p = &rgba[offset(x, y)];
        return {p[0], p[1], p[2], p[3]};
    }
    void setPixel(int x, int y, Color c) {
        std::uint8_t* p = &rgba[offset(x, y)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }

private:
    size_t offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

// Makes an image again from where it first came from (embedded bytes), so
// that its pixels need not stay in memory once they are on the GPU.
using ImageSource = std::function<std::shared_ptr<const Image>()>;

}  // namespace platform
