#pragma once
// Small helpers for the display list tests: solid textures, a stage with a
// recording renderer, and touches.

#include <memory>

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"
#include "support/RecordingRenderer.h"

namespace test {

inline std::shared_ptr<platform::Texture> solidTexture(int w, int h, platform::Color c = {}, double scale = 1) {
    auto image = std::make_shared<platform::Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image->setPixel(x, y, c);
    }
    return platform::Texture::fromImage(image, scale);
}

inline platform::Touch touchAt(platform::TouchPhase phase, double x, double y, std::int64_t id = 1) {
    return {id, phase, float(x), float(y)};
}

inline void tap(platform::Stage& stage, double x, double y) {
    stage.touch(touchAt(platform::TouchPhase::Began, x, y));
    stage.touch(touchAt(platform::TouchPhase::Ended, x, y));
}

// Bounding box of all vertices of one recorded draw.
inline platform::Rectangle drawBounds(const RecordingRenderer::Draw& d) {
    float l = d.vertices[0].x, t = d.vertices[0].y, r = l, b = t;
    for (const auto& v : d.vertices) {
        l = std::min(l, v.x), t = std::min(t, v.y), r = std::max(r, v.x), b = std::max(b, v.y);
    }
    return {l, t, r - l, b - t};
}

}  // namespace test
