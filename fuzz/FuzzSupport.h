#pragma once
// What the fuzz targets share: a renderer that draws nothing (drawing still
// walks every vertex the display list makes), and the game's own embedded
// art, made once per process.

#include <cstdlib>
#include <memory>
#include <span>

#include "framework/assets/GameAssets.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "platform/render/Renderer.h"

namespace fuzz {

class NullRenderer : public platform::Renderer {
public:
    platform::TextureHandle createTexture(std::shared_ptr<const platform::Image>) override { return ++_next; }
    void destroyTexture(platform::TextureHandle) override {}
    int width() const override { return 1024; }
    int height() const override { return 768; }
    void beginFrame(platform::Color) override { _drawCalls = 0; }
    void drawTriangles(platform::TextureHandle, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices) override {
        for (int i : indices) {
            if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) std::abort();
        }
        ++_drawCalls;
    }
    void endFrame() override {}
    int drawCallsLastFrame() const override { return _drawCalls; }

private:
    platform::TextureHandle _next = 0;
    int _drawCalls = 0;
};

// The game's catalogue without its sounds, which no target needs.
class SilentAssets : public mj::AssetEmbeds {
public:
    std::vector<fw::GameSound> gameSounds() const override { return {}; }
};

inline fw::GameAssets& gameAssets() {
    static fw::GameAssets assets;
    static const bool ready = [] {
        assets.init(std::make_shared<SilentAssets>());
        assets.setContentScaleFactor(1);
        return true;
    }();
    (void)ready;
    return assets;
}

}  // namespace fuzz
