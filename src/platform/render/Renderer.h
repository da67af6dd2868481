#pragma once
// What the display list draws through. Implementations: the SDL2 GPU
// renderer, and the same renderer over a software surface for headless runs.
//
// A frame is beginFrame, any number of drawTriangles, endFrame. Consecutive
// draws with the same texture are batched by the implementation, so callers
// need not sort or merge.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/geom/Rectangle.h"
#include "platform/render/Image.h"

namespace platform {

// 0 means "no texture": the triangles are filled with their vertex colours.
using TextureHandle = std::uint32_t;

struct Vertex {
    float x = 0, y = 0;  // render-target pixels
    float u = 0, v = 0;  // 0..1 over the whole base texture
    Color color;         // multiplied with the texture (straight alpha)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Uploads an image; the renderer keeps the image to re-upload it after a
    // lost context. Handles stay valid across that recovery.
    virtual TextureHandle createTexture(std::shared_ptr<const Image> image) = 0;
    // The same, for an image `reload` can make again: a renderer may then
    // let go of the pixels once uploaded and reload them to recover.
    virtual TextureHandle createTexture(std::shared_ptr<const Image> image, const ImageSource& reload) {
        (void)reload;
        return createTexture(std::move(image));
    }
    virtual void destroyTexture(TextureHandle texture) = 0;

    // Size of the render target in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void beginFrame(Color clear) = 0;
    // A frame that redraws only `area` (render-target units): cleared, drawn
    // clipped to it and presented there alone. Only for renderers whose
    // output keeps the last frame.
    virtual void beginFrame(Color clear, const Rectangle& area) {
        (void)area;
        beginFrame(clear);
    }
    // True while the output still shows the last frame drawn, so that the
    // next may redraw only what changed (a software surface presented in
    // parts). A GPU's back buffers do not keep it: there every frame is whole.
    virtual bool keepsLastFrame() const { return false; }
    // The output no longer shows the last frame (exposed, resized, reset):
    // the next frame is whole.
    virtual void forgetLastFrame() {}
    virtual void drawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    virtual void endFrame() = 0;
    // What the bars around a letterboxed stage show from now on: `region`
    // (0..1 over the base texture) of `texture`, which the stage draws over
    // `placed` (stage units), continued into the bars as mirror images of
    // itself so that nothing changes where stage and bars meet (black
    // where `placed` is under a pixel wide or high). 0 for plain black. Set while drawing a frame, it shows in that frame.
    // Renderers without bars ignore it.
    virtual void setBackdrop(TextureHandle texture, const Rectangle& region, const Rectangle& placed) {
        (void)texture;
        (void)region;
        (void)placed;
    }
    // The bars covered from now on as a popup's cover covers the stage:
    // `region` (0..1 over the base texture) of `cover`, a plain colour
    // stretched over each bar, tinted by `tint` and drawn at `opacity`
    // (0 for `cover`: black). setBackdrop takes the cover away again.
    virtual void dimBars(TextureHandle cover, const Rectangle& region, Color tint, double opacity) {
        (void)cover;
        (void)region;
        (void)tint;
        (void)opacity;
    }

    // Draw calls issued to the backend in the last finished frame.
    virtual int drawCallsLastFrame() const = 0;
};

}  // namespace platform
