#pragma once
// platform::Renderer over an SDL_Renderer: the GPU renderer of the device's
// window, or the software renderer over a surface for headless runs.
//
// Triangles go through SDL_RenderGeometry; consecutive draws with the same
// texture are merged into one call. Textures are uploaded once and their
// source images kept, so that recoverTextures() can upload them again after
// SDL reports a lost rendering context; handles stay valid across that.
//
// The stage is drawn through a Letterbox: vertices are in stage units and
// land scaled and centred in the output, with black bars around. width()
// and height() are the stage's. On renderers that filter textures (the GPU
// ones) images are uploaded with premultiplied alpha, so that scaled edges
// get no dark fringes; the software renderer blends straight alpha, and
// transparent pixels there take their visible neighbours' colour instead.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Letterbox.h"
#include "platform/render/Renderer.h"

namespace platform {

class SdlRenderer final : public Renderer {
public:
    // Draws with `renderer`, which must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Throws std::invalid_argument for an image whose pixels do not match its
    // size, std::runtime_error when the GPU refuses the texture (too large).
    TextureHandle createTexture(std::shared_ptr<const Image> image) override;
    void destroyTexture(TextureHandle texture) override;
    int width() const override { return _letterbox.stageWidth; }
    int height() const override { return _letterbox.stageHeight; }
    void beginFrame(Color clear) override;
    // Throws std::invalid_argument for an unknown texture or an index outside
    // `vertices`, std::logic_error outside a frame. Empty `indices` take the
    // vertices in order, three per triangle.
    void drawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void endFrame() override;
    int drawCallsLastFrame() const override { return _drawCallsLastFrame; }

    void setLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
    const Letterbox& letterbox() const { return _letterbox; }
    int outputWidth() const;
    int outputHeight() const;

    // Uploads every kept image again (SDL_RENDER_TARGETS_RESET,
    // SDL_RENDER_DEVICE_RESET).
    void recoverTextures();
    // Draws with `renderer` from now on (the headless image was resized):
    // every texture is uploaded to it and released from the old one, which
    // the caller may destroy afterwards. Handles stay valid.
    void retarget(SDL_Renderer* renderer);
    // One whole frame of `texture` stretched over the output, bars and stage
    // alike: the start-up image.
    void drawStretched(TextureHandle texture);
    // The output as it is now, straight RGBA: the last frame on the software
    // renderer (a window's GPU renderer has presented it by then).
    Image readPixels() const;

    std::string driverName() const;
    bool premultipliesAlpha() const { return _premultiply; }
    SDL_Renderer* sdl() const { return _renderer; }

private:
    struct Texture {
        std::shared_ptr<const Image> image;
        SDL_Texture* sdl = nullptr;  // null for an empty image
    };
    void upload(Texture& texture);
    void flush();

    SDL_Renderer* _renderer;
    bool _premultiply = false;
    SDL_BlendMode _textureBlend = SDL_BLENDMODE_BLEND;
    bool _presents = false;
    Letterbox _letterbox;
    std::map<TextureHandle, Texture> _textures;
    TextureHandle _nextHandle = 1;

    bool _inFrame = false;
    TextureHandle _batchTexture = 0;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
    int _drawCallsLastFrame = 0;
};

}  // namespace platform
