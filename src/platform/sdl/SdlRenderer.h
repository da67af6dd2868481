#pragma once
// platform::Renderer over an SDL_Renderer: the GPU renderer of the device's
// window, or the software renderer over a surface for headless runs.
//
// Triangles go through SDL_RenderGeometry; consecutive draws with the same
// texture are merged into one call. Textures are uploaded once and their
// source images kept (or only the means to make them again), so that
// recoverTextures() can upload them again after SDL reports a lost
// rendering context; handles stay valid across that.
//
// The stage is drawn through a Letterbox: vertices are in stage units and
// land scaled and centred in the output, with bars around: black, or the
// backdrop picture scaled to cover the output (darkened under a popup's
// cover), drawn into the bars at the end of each whole frame (area frames
// stay inside the stage, so the bars they leave are the last whole frame's;
// one that leaves them otherwise than they should look now is not kept). width() and height() are the
// stage's. On renderers that filter textures (the GPU
// ones) images are uploaded with premultiplied alpha, so that scaled edges
// get no dark fringes; the software renderer blends straight alpha, and
// transparent pixels there take their visible neighbours' colour instead.
//
// The software renderer drawing into a window keeps the last frame in the
// window's surface, so frames may redraw and present single areas of it
// (SDL_UpdateWindowSurfaceRects); GPU renderers always draw whole frames.
// An area is drawn in an offscreen copy of the output and then copied in:
// SDL scales a picture cut by a clip from where the clip begins, so its
// texels would land a pixel off the whole frame's. There, a scaled picture
// is copied 1:1 from a copy kept scaled as a whole frame scales it
// (SdlScaledCopies: the screens' background costs the area's size, not a
// new scale of the whole picture), or, where a whole frame's own clip cuts
// it, drawn whole (clipped only as a whole frame clips it); the rest is
// clipped to the area. The area gets exactly the whole frame's pixels.
// There, vertices land on whole output pixels: SDL draws a quad as a
// rectangle and truncates its edge and its size apart, which left seams
// between the pieces of a scaled nine-slice box; a magnified picture cut
// by an area's clip may lose its few source texels altogether, so such a
// picture (a popup's cover) is drawn whole there as well.

#include <SDL.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/loop/Letterbox.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlScaledCopies.h"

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
    // Keeps `reload` instead of the image.
    TextureHandle createTexture(std::shared_ptr<const Image> image, const ImageSource& reload) override;
    void destroyTexture(TextureHandle texture) override;
    int width() const override { return _letterbox.stageWidth; }
    int height() const override { return _letterbox.stageHeight; }
    void beginFrame(Color clear) override;
    void beginFrame(Color clear, const Rectangle& area) override;
    bool keepsLastFrame() const override { return _redrawsAreas && _frameKept; }
    void forgetLastFrame() override { _frameKept = false; }
    // Throws std::invalid_argument for an unknown texture or an index outside
    // `vertices`, std::logic_error outside a frame. Empty `indices` take the
    // vertices in order, three per triangle.
    void drawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void endFrame() override;
    int drawCallsLastFrame() const override { return _drawCallsLastFrame; }
    void setBackdrop(TextureHandle texture, const Rectangle& region, const Rectangle& placed) override;
    void dimBars(TextureHandle cover, const Rectangle& region, Color tint, double opacity) override;

    void setLetterbox(const Letterbox& letterbox) {
        if (!(letterbox == _letterbox)) {
            _frameKept = false;
            _scaledCopies.clear();  // scaled for the old sizes
        }
        _letterbox = letterbox;
    }
    // Whether frames may redraw single areas: on by itself for the software
    // renderer of a window; a surface's renderer (tests) may turn it on.
    void setRedrawsAreas(bool on) { _redrawsAreas = on; }
    bool redrawsAreas() const { return _redrawsAreas; }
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
    // Lets go of every SDL texture while their renderer still exists, so
    // that it can be destroyed; retarget uploads them again. Handles stay
    // valid.
    void releaseTextures();
    // One whole frame of `texture` stretched over the output, bars and stage
    // alike: the start-up image.
    void drawStretched(TextureHandle texture);
    // The output as it is now, straight RGBA: the last frame on the software
    // renderer (a window's GPU renderer has presented it by then).
    Image readPixels() const;

    // Pixels of the pictures kept scaled for area frames.
    std::int64_t keptScaledPixels() const { return _scaledCopies.keptPixels(); }

    std::string driverName() const;
    bool premultipliesAlpha() const { return _premultiply; }
    SDL_Renderer* sdl() const { return _renderer; }

private:
    struct Texture {
        std::shared_ptr<const Image> image;  // null once uploaded when reload can make it
        ImageSource reload;
        SDL_Texture* sdl = nullptr;  // null for an empty image
    };
    void upload(Texture& texture);
    void flush();
    void startFrame();
    SDL_Rect stageRect() const;
    // In an area frame: a textured draw that SDL would scale with a clip
    // cutting it (inside the output, not drawn 1:1).
    bool cutWouldShift(const Texture& texture, std::span<const Vertex> vertices) const;
    // On the software renderer: a picture SDL would scale as a rectangle,
    // drawn 1:1 from its kept scaled copy, clipped to `clip`, where that
    // gives the whole frame's pixels.
    bool copiedFromKept(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        const SDL_Rect* clip);
    SDL_Vertex toSdl(const Vertex& vertex, bool textured) const;
    bool hasBars() const;
    void drawBackdropInBars();
    void drawBackdrop(std::span<const SDL_Rect> bars);
    void drawCoverOverBars(std::span<const SDL_Rect> bars);
    void clipBatch();

    SDL_Renderer* _renderer;
    bool _premultiply = false;
    SDL_BlendMode _textureBlend = SDL_BLENDMODE_BLEND;
    bool _presents = false;
    bool _software = false;  // SDL's own software renderer
    bool _redrawsAreas = false;
    bool _frameKept = false;
    bool _areaFrame = false;
    struct Bars {
        TextureHandle backdrop = 0;
        Rectangle region;
        Rectangle placed;
        TextureHandle cover = 0;
        Rectangle coverRegion;
        Color coverTint;
        double dim = 0;
        friend bool operator==(const Bars&, const Bars&) = default;
    };
    Bars _bars, _barsAtFrameStart;
    SDL_Rect _area{};  // output pixels of an area frame
    SDL_Texture* _scratch = nullptr;  // the offscreen output of area frames
    bool _batchWhole = false;         // the batch is of scaled pictures drawn whole
    SdlScaledCopies _scaledCopies;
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
