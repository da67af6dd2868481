/*
 * Draws the stage's triangles through an SDL_Renderer, scaled into the output by the letterbox.
 * Between beginFrame and endFrame, drawTriangles gathers them in one batch, which flush() submits
 * when the texture or the clip has to change. A frame is either whole, drawn straight to the
 * output with the bars painted at its end, or an area frame, drawn into _scratch and copied over
 * the last picture. Textures are kept by handle with their image or a way to reload it, so they
 * can be uploaded again after a lost device or for another renderer.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/render/TransparentEdges.h"
#include "platform/sdl/PagePicture.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// The result is source + destination × (1 − source alpha), for colour and alpha alike, so the
// source colour must already carry its alpha. Red 255 at alpha 128 is stored as 128; over red 255
// it gives 128 + 127 = 255.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Filtering renderers that can blend premultiplied colour.
bool canPremultiply(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) == "software") return false;
    // Whether a driver accepts a custom blend mode shows only when it is set on a texture, so a 1
    // × 1 one is made to try it.
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    bool ok = SDL_SetTextureBlendMode(probe, premultipliedBlend()) == 0;
    SDL_DestroyTexture(probe);
    return ok;
}

// Multiplies two bytes as fractions of 255, rounding to nearest: 200 × 128 gives 25727 / 255 =
// 100. With a = 255 the value comes back unchanged, so opaque pixels keep their colour.
std::uint8_t times(std::uint8_t c, std::uint8_t a) { return std::uint8_t((c * a + 127) / 255); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!_renderer) throw std::invalid_argument("no SDL renderer");
    _premultiply = canPremultiply(_renderer);
    if (_premultiply) _textureBlend = premultipliedBlend();
    // A renderer without a window draws into a surface, and endFrame then has nothing to present.
    _presents = SDL_RenderGetWindow(_renderer) != nullptr;
    _software = driverName() == "software";
    // An area frame reaches the screen through the window's surface, which is where the software
    // renderer draws; hence both conditions.
    _redrawsAreas = _presents && _software;
    _letterbox = Letterbox::identity(outputWidth(), outputHeight());
}

// The textures belong to the SDL renderer, so it must still exist here. It is not destroyed with
// this object.
SdlRenderer::~SdlRenderer() {
    _scaledCopies.clear();
    if (_scratch) SDL_DestroyTexture(_scratch);
    for (auto& [handle, texture] : _textures) {
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    }
}

int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    return info.name ? info.name : "";
}

TextureHandle SdlRenderer::createTexture(std::shared_ptr<const Image> image) { return createTexture(std::move(image), {}); }

// Without a reload source the image is kept for as long as the texture, since a lost device needs
// its pixels again; with one, the pixels are dropped after the upload. An upload that throws
// leaves no handle behind.
TextureHandle SdlRenderer::createTexture(std::shared_ptr<const Image> image, const ImageSource& reload) {
    if (!image || !image->wellFormed()) {
        throw std::invalid_argument("texture image pixels do not match its size");
    }
    Texture texture{std::move(image), reload, nullptr};
    upload(texture);
    if (texture.reload) texture.image.reset();
    TextureHandle handle = _nextHandle++;
    _textures.emplace(handle, std::move(texture));
    return handle;
}

// Serves the first upload and every later recovery: whatever SDL texture was there is destroyed,
// and a new one is filled from the held image or the reload source.
void SdlRenderer::upload(Texture& texture) {
    if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    texture.sdl = nullptr;
    // `held` only points into the reloaded image, so this shared pointer has to live until the
    // upload is done.
    std::shared_ptr<const Image> reloaded = texture.image ? nullptr : texture.reload();
    const Image* held = texture.image ? texture.image.get() : reloaded.get();
    // An empty image leaves the SDL texture null, and drawTriangles skips such textures.
    if (held->width == 0 || held->height == 0) return;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       held->width, held->height);
    if (!t) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(t, _textureBlend);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texture.sdl = t;
    // The page's pictures go from the browser's decoder to the GPU, already
    // premultiplied, without passing through memory here.
    Image fromPage;
    if (held->pagePicture != 0) {
        if (_premultiply && uploadPagePicture(t, held->pagePicture)) return;
        fromPage = pagePicturePixels(*held);
        held = &fromPage;
    }
    const Image& image = *held;
    std::vector<std::uint8_t> pixels;
    // Premultiplied pixels: 255, 0, 0 at alpha 128 becomes 128, 0, 0, 128, so a fully transparent
    // pixel adds no colour when filtering mixes it with its neighbours. With straight alpha its
    // colour would show at the edges, so there the colour of the visible pixels is spread into the
    // transparent ones instead.
    if (_premultiply) {
        pixels = image.rgba;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            std::uint8_t a = pixels[i + 3];
            for (int c = 0; c < 3; ++c) pixels[i + c] = times(pixels[i + c], a);
        }
    } else if (!image.edgesBled) {
        pixels = bleedIntoTransparent(image).rgba;
    }
    // `pixels` is still empty when the image could be used as it is, and then goes up without a
    // copy.
    SDL_UpdateTexture(t, nullptr, pixels.empty() ? image.rgba.data() : pixels.data(), image.width * 4);
}

void SdlRenderer::destroyTexture(TextureHandle handle) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    // Triangles waiting in the batch name their texture by handle, so they are drawn while it
    // still exists.
    if (_inFrame && _batchTexture == handle) flush();
    _scaledCopies.forget(handle);
    // The bars look up their textures by handle at the end of a whole frame; a handle left here
    // would no longer be found.
    if (handle == _bars.backdrop) _bars.backdrop = 0;
    if (handle == _bars.cover) _bars.cover = 0;
    if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
    _textures.erase(it);
}

void SdlRenderer::recoverTextures() {
    // What the output showed may be lost with the device, so the next frame has to be drawn whole.
    _frameKept = false;
    _scaledCopies.clear();
    for (auto& [handle, texture] : _textures) upload(texture);
}

// Gives up the SDL textures but keeps the handles and what they are made from, so
// recoverTextures() can bring them back. Until then, textured triangles draw nothing.
void SdlRenderer::releaseTextures() {
    if (_inFrame) throw std::logic_error("textures released inside a frame");
    for (auto& [handle, texture] : _textures) {
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
        texture.sdl = nullptr;
    }
    if (_scratch) SDL_DestroyTexture(_scratch);
    _scratch = nullptr;
    _scaledCopies.clear();
    _frameKept = false;
}

// Moves to another SDL renderer with all handles still valid. The old renderer must still exist at
// the call, because its textures are destroyed first.
void SdlRenderer::retarget(SDL_Renderer* renderer) {
    if (!renderer) throw std::invalid_argument("no SDL renderer");
    if (_inFrame) throw std::logic_error("retarget inside a frame");
    releaseTextures();
    _renderer = renderer;
    // Settled before recoverTextures(), since the pixels uploaded depend on whether this renderer
    // takes premultiplied colour.
    _premultiply = canPremultiply(_renderer);
    _textureBlend = _premultiply ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
    _presents = SDL_RenderGetWindow(_renderer) != nullptr;
    _software = driverName() == "software";
    _redrawsAreas = _presents && _software;
    recoverTextures();
}

void SdlRenderer::startFrame() {
    if (_inFrame) throw std::logic_error("beginFrame inside a frame");
    _inFrame = true;
    // Kept for endFrame, which compares it to see whether the bars changed during an area frame.
    _barsAtFrameStart = _bars;
    _drawCalls = 0;
    _batchTexture = 0;
}

// The stage in whole output pixels. The clip, the clearing and the bars all start from this
// rectangle, so they agree on where the stage ends.
SDL_Rect SdlRenderer::stageRect() const {
    return {int(_letterbox.offsetX), int(_letterbox.offsetY), int(std::lround(_letterbox.windowWidth())),
            int(std::lround(_letterbox.windowHeight()))};
}

void SdlRenderer::beginFrame(Color clear) {
    startFrame();
    _areaFrame = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Without blending, the clear colour replaces what is there, its alpha included.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_Rect stage = stageRect();
    if (hasBars()) {
        // SDL_RenderClear ignores the clip, so the whole output is cleared to black and the stage
        // filled separately. The clip set after that keeps the scene out of the bars.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(_renderer, &stage);
        SDL_RenderSetClipRect(_renderer, &stage);
    } else {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
    }
    // Untextured triangles blend with straight vertex colours.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Redraws only one rectangle of the stage, given in stage coordinates. Where the last picture is
// not kept, it becomes a whole frame, so the caller must be ready to draw everything.
void SdlRenderer::beginFrame(Color clear, const Rectangle& area) {
    if (!keepsLastFrame()) {
        beginFrame(clear);
        return;
    }
    startFrame();
    _areaFrame = true;
    _batchWhole = false;
    const Letterbox& box = _letterbox;
    // Rounded outwards, so that pixels the area covers only in part are redrawn too: edges at 10.4
    // and 20.2 become 10 and 21.
    int l = int(std::floor(box.toWindowX(area.x))), t = int(std::floor(box.toWindowY(area.y)));
    int r = int(std::ceil(box.toWindowX(area.right()))), b = int(std::ceil(box.toWindowY(area.bottom())));
    SDL_Rect wanted{l, t, r - l, b - t}, stage = stageRect();
    // An area off the stage becomes an empty rectangle, for which endFrame copies and shows
    // nothing.
    if (!SDL_IntersectRect(&wanted, &stage, &_area)) _area = {0, 0, 0, 0};
    int w = 0, h = 0;
    if (_scratch) SDL_QueryTexture(_scratch, nullptr, nullptr, &w, &h);
    // As large as the output, so positions are the same in both and the area is copied back to the
    // place it was drawn at. A resize makes a new one.
    if (!_scratch || w != outputWidth() || h != outputHeight()) {
        if (_scratch) SDL_DestroyTexture(_scratch);
        _scaledCopies.clear();
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        // The output's own format, so that blending rounds as it does there.
        Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_ARGB8888);
        _scratch = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, outputWidth(), outputHeight());
        if (!_scratch) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
        // The finished area has to replace the old picture, not blend with it.
        SDL_SetTextureBlendMode(_scratch, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(_renderer, _scratch);
    SDL_RenderSetClipRect(_renderer, &_area);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(_renderer, &_area);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Without indices, the vertices are taken in order, three to a triangle. The arguments are checked
// before anything is queued, so a call refused here leaves the batch as it was.
void SdlRenderer::drawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (!_inFrame) throw std::logic_error("drawTriangles outside beginFrame/endFrame");
    if (texture != 0 && !_textures.count(texture)) throw std::invalid_argument("unknown texture");
    if (indices.empty() ? vertices.size() % 3 != 0 : indices.size() % 3 != 0) {
        throw std::invalid_argument("triangles need three indices each");
    }
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            throw std::invalid_argument("triangle index outside the vertices");
        }
    }
    if (vertices.empty()) return;
    bool skip = texture != 0 && !_textures.at(texture).sdl;  // an empty image shows nothing
    if (skip) return;
    // In an area frame a scaled picture may come from a kept copy; if so it is already drawn and
    // nothing is queued.
    if (_areaFrame && texture != 0 && copiedFromKept(texture, vertices, indices, &_area)) return;
    const bool whole = _areaFrame && texture != 0 && cutWouldShift(_textures.at(texture), vertices);
    // The waiting triangles must go out under their own texture and clip, so this comes before
    // either is changed.
    if ((texture != _batchTexture || whole != _batchWhole) && !_indices.empty()) flush();
    _batchTexture = texture;
    if (_areaFrame && whole != _batchWhole) {
        _batchWhole = whole;
        clipBatch();
    }

    // Indices count from the start of the batch: with 4 vertices already waiting, 0, 1, 2 become
    // 4, 5, 6.
    const int base = static_cast<int>(_vertices.size());
    for (const Vertex& v : vertices) _vertices.push_back(toSdl(v, texture != 0));
    if (indices.empty()) {
        for (size_t i = 0; i < vertices.size(); ++i) _indices.push_back(base + int(i));
    } else {
        for (int i : indices) _indices.push_back(base + i);
    }
}

SDL_Vertex SdlRenderer::toSdl(const Vertex& v, bool textured) const {
    SDL_Vertex s;
    const Letterbox& box = _letterbox;
    s.position = {float(v.x * box.scale + box.offsetX), float(v.y * box.scale + box.offsetY)};
    if (_software) {
        // SDL's software renderer draws an axis-aligned quad as a rectangle
        // whose left edge and width it truncates apart, so neighbours that
        // share an edge at a fraction of a pixel leave a column between
        // them (the seams of a scaled nine-slice box). On whole pixels both
        // truncations are exact and a shared vertex is one edge for both.
        s.position.x = std::floor(s.position.x + 0.5f);
        // Halves go up on both sides of zero (10.5 to 11, −0.5 to 0), so edges a whole number of
        // pixels apart stay so.
        s.position.y = std::floor(s.position.y + 0.5f);
    }
    s.tex_coord = {v.u, v.v};
    // Premultiplied textures need the vertex colour multiplied by its alpha as well: white at
    // alpha 128 becomes 128 in all four parts. Untextured triangles are blended with straight
    // alpha and keep their colour.
    s.color = textured && _premultiply ? SDL_Color{times(v.color.r, v.color.a), times(v.color.g, v.color.a),
                                                   times(v.color.b, v.color.a), v.color.a}
                                       : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    return s;
}

// Tries to draw a textured quad from a picture already scaled to its size. False means that
// nothing was drawn and the caller must draw the triangles itself.
bool SdlRenderer::copiedFromKept(TextureHandle handle, std::span<const Vertex> vertices, std::span<const int> indices,
                                 const SDL_Rect* clip) {
    if (vertices.size() != 4) return false;
    SDL_Texture* texture = _textures.at(handle).sdl;
    const SDL_Vertex quad[4] = {toSdl(vertices[0], true), toSdl(vertices[1], true), toSdl(vertices[2], true),
                                toSdl(vertices[3], true)};
    const int w = outputWidth(), h = outputHeight();
    auto copy = SdlScaledCopies::scaledCopy(texture, quad, indices, w, h);
    if (!copy) return false;
    // Kept pictures are exact where a whole frame scales the picture whole:
    // over the output's edge, or inside what the whole frame clips to.
    const SDL_Rect& to = copy->target;
    const bool overEdge = to.x < 0 || to.y < 0 || to.x + to.w > w || to.y + to.h > h;
    const SDL_Rect frame = hasBars() ? stageRect() : SDL_Rect{0, 0, w, h};
    SDL_Rect inFrame;
    // Inside the output, the target must lie wholly within the frame: with a stage from x = 100, a
    // picture from x = 90 would be cut by the stage's edge and is refused.
    if (!overEdge && !(SDL_IntersectRect(&to, &frame, &inFrame) && SDL_RectEquals(&inFrame, &to))) return false;
    // What was queued earlier lies beneath this picture, so it is drawn first.
    flush();
    // Matches the clip set next, so that drawTriangles knows which one is in force, even if the
    // copy fails and the quad is queued after all.
    _batchWhole = false;
    SDL_RenderSetClipRect(_renderer, clip);
    if (!_scaledCopies.draw(_renderer, handle, texture, *copy, _textureBlend)) return false;  // drawn as ever
    ++_drawCalls;
    return true;
}

// Draws under the clip in force now, so a change of clip has to come after it. Vertices and
// indices are emptied together, as the indices count into that list.
void SdlRenderer::flush() {
    if (_indices.empty()) return;
    SDL_Texture* t = _batchTexture ? _textures.at(_batchTexture).sdl : nullptr;
    SDL_RenderGeometry(_renderer, t, _vertices.data(), int(_vertices.size()), _indices.data(),
                       int(_indices.size()));
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

void SdlRenderer::endFrame() {
    if (!_inFrame) throw std::logic_error("endFrame outside a frame");
    flush();
    // The bars come after the stage's last batch, because painting them moves the clip.
    if (!_areaFrame) drawBackdropInBars();
    _inFrame = false;
    _drawCallsLastFrame = _drawCalls;
    SDL_RenderSetClipRect(_renderer, nullptr);
    // An area frame leaves the bars as they were: if they should look
    // otherwise now, the next frame is drawn whole.
    _frameKept = !_areaFrame || _bars == _barsAtFrameStart;
    if (_areaFrame) {
        SDL_SetRenderTarget(_renderer, nullptr);
        // SDL keeps the output's clip apart while a texture is the target, so it is cleared again
        // after the switch.
        SDL_RenderSetClipRect(_renderer, nullptr);
        if (_area.w > 0 && _area.h > 0) SDL_RenderCopy(_renderer, _scratch, &_area, &_area);
        // The window's surface is shown below without going through the renderer, so the queued
        // copy has to be carried out first.
        SDL_RenderFlush(_renderer);
    }
    if (!_presents) return;
    if (!_areaFrame) {
        SDL_RenderPresent(_renderer);
    } else if (_area.w > 0 && _area.h > 0) {
        // Only the redrawn rectangle is sent to the screen; the rest still shows the last frame.
        SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(_renderer), &_area, 1);
    }
}

// `region` is a part of the texture from 0 to 1, `placed` its rectangle on the stage. This resets
// the cover and dimming too, so dimBars() has to be called after it.
void SdlRenderer::setBackdrop(TextureHandle texture, const Rectangle& region, const Rectangle& placed) {
    if (texture != 0 && !_textures.count(texture)) throw std::invalid_argument("unknown texture");
    _bars = Bars{};
    _bars.backdrop = texture;
    _bars.region = region;
    _bars.placed = placed;
}

// With cover 0 the bars are dimmed with plain black.
void SdlRenderer::dimBars(TextureHandle cover, const Rectangle& region, Color tint, double opacity) {
    if (cover != 0 && !_textures.count(cover)) throw std::invalid_argument("unknown texture");
    _bars.cover = cover;
    _bars.coverRegion = region;
    _bars.coverTint = tint;
    _bars.dim = std::clamp(opacity, 0.0, 1.0);
}

namespace {

// Region (0..1) of a texture in its pixels.
SDL_Rect texturePixels(SDL_Texture* texture, const Rectangle& region) {
    // For a texture 1024 wide, a region from 0.25 with width 0.5 is 512 pixels from pixel 256.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    return {int(std::lround(region.x * tw)), int(std::lround(region.y * th)), int(std::lround(region.width * tw)),
            int(std::lround(region.height * th))};
}

}  // namespace

void SdlRenderer::drawBackdropInBars() {
    if (!hasBars()) return;
    const int w = outputWidth(), h = outputHeight();
    const SDL_Rect stage = stageRect();
    // Top and bottom take the full width, left and right only the stage's height, so no corner is
    // dimmed twice. A stage of 800 × 600 at x = 100 in an output of 1000 × 600 leaves two bars,
    // each 100 wide.
    const std::array<SDL_Rect, 4> all = {SDL_Rect{0, 0, w, stage.y},
                                         SDL_Rect{0, stage.y + stage.h, w, h - stage.y - stage.h},
                                         SDL_Rect{0, stage.y, stage.x, stage.h},
                                         SDL_Rect{stage.x + stage.w, stage.y, w - stage.x - stage.w, stage.h}};
    std::array<SDL_Rect, 4> bars{};
    std::size_t count = 0;
    for (const SDL_Rect& bar : all) {
        if (bar.w > 0 && bar.h > 0) bars[count++] = bar;
    }
    const std::span<const SDL_Rect> shown(bars.data(), count);
    if (_bars.backdrop) drawBackdrop(shown);  // else black, as cleared
    if (_bars.dim > 0) drawCoverOverBars(shown);
}

void SdlRenderer::drawBackdrop(std::span<const SDL_Rect> bars) {
    SDL_Texture* texture = _textures.at(_bars.backdrop).sdl;
    if (!texture) return;
    const SDL_Rect source = texturePixels(texture, _bars.region);
    if (source.w <= 0 || source.h <= 0) return;
    SDL_SetTextureBlendMode(texture, _textureBlend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const Rectangle& placed = _bars.placed;
    const double pw = placed.width * _letterbox.scale, ph = placed.height * _letterbox.scale;
    // Written as a negation so that sizes that are not numbers stop here too. The sizes are
    // divisors below, and tiny ones would mean a huge number of copies.
    if (!(pw >= 1 && ph >= 1)) return;  // drawn under a pixel on the stage: nothing to go on with
    // The picture where the stage draws it, repeated as its own mirror image
    // outwards (every other copy flipped), so that across the stage's edge
    // each bar shows what lies beside that edge in the picture.
    const double x0 = _letterbox.toWindowX(placed.x), y0 = _letterbox.toWindowY(placed.y);
    // Neighbouring copies round the same edge, so they meet without a gap: from 100 with a width
    // of 33.4 the edges are 100, 133 and 167.
    const auto edgeX = [&](long i) { return int(std::lround(x0 + double(i) * pw)); };
    const auto edgeY = [&](long j) { return int(std::lround(y0 + double(j) * ph)); };
    for (const SDL_Rect& bar : bars) {
        SDL_RenderSetClipRect(_renderer, &bar);
        // Copy 0 is the picture on the stage. With it at x = 100 and 800 wide, the left bar from 0
        // to 100 needs copies −1 and 0, the right one from 900 to 1000 only copy 1.
        const long i0 = long(std::floor((bar.x - x0) / pw)), i1 = long(std::floor((bar.x + bar.w - x0) / pw));
        const long j0 = long(std::floor((bar.y - y0) / ph)), j1 = long(std::floor((bar.y + bar.h - y0) / ph));
        for (long j = j0; j <= j1; ++j) {
            for (long i = i0; i <= i1; ++i) {
                const SDL_Rect copy{edgeX(i), edgeY(j), edgeX(i + 1) - edgeX(i), edgeY(j + 1) - edgeY(j)};
                // Tested against 0 because −1 % 2 is −1 in C++; the copies left of and above the
                // stage are flipped as well.
                const int flip = (i % 2 != 0 ? SDL_FLIP_HORIZONTAL : 0) | (j % 2 != 0 ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyEx(_renderer, texture, &source, &copy, 0, nullptr, SDL_RendererFlip(flip));
                ++_drawCalls;
            }
        }
    }
}

void SdlRenderer::drawCoverOverBars(std::span<const SDL_Rect> bars) {
    SDL_Texture* cover = _bars.cover ? _textures.at(_bars.cover).sdl : nullptr;
    const Color tint = _bars.coverTint;
    // The tint's alpha counts too: a dim of 0.5 with alpha 128 gives an alpha of 64.
    const double opacity = _bars.dim * tint.a / 255.0;
    if (!cover) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, Uint8(std::lround(255 * opacity)));
        for (const SDL_Rect& bar : bars) {
            SDL_RenderSetClipRect(_renderer, &bar);
            SDL_RenderFillRect(_renderer, &bar);
            ++_drawCalls;
        }
        return;
    }
    const SDL_Rect source = texturePixels(cover, _bars.coverRegion);
    if (source.w <= 0 || source.h <= 0) return;
    // As the stage's triangles carry it: premultiplied textures take the
    // opacity in their colour too.
    const double colour = _premultiply ? opacity : 1.0;
    SDL_SetTextureBlendMode(cover, _textureBlend);
    SDL_SetTextureColorMod(cover, Uint8(std::lround(tint.r * colour)), Uint8(std::lround(tint.g * colour)),
                           Uint8(std::lround(tint.b * colour)));
    SDL_SetTextureAlphaMod(cover, Uint8(std::lround(255 * opacity)));
    for (const SDL_Rect& bar : bars) {
        SDL_RenderSetClipRect(_renderer, &bar);
        // The whole region is stretched over each bar separately.
        SDL_RenderCopy(_renderer, cover, &source, &bar);
        ++_drawCalls;
    }
    // The cover is a part of an atlas whose other parts are drawn as they are.
    SDL_SetTextureColorMod(cover, 255, 255, 255);
    SDL_SetTextureAlphaMod(cover, 255);
}

bool SdlRenderer::hasBars() const {
    SDL_Rect stage = stageRect();
    return stage.x > 0 || stage.y > 0 || stage.w < outputWidth() || stage.h < outputHeight();
}

void SdlRenderer::clipBatch() {
    // What a whole picture draws outside _area stays in _scratch, since endFrame copies back only
    // _area.
    SDL_Rect stage = stageRect();
    // Drawn whole, a picture is clipped only where a whole frame clips it.
    SDL_RenderSetClipRect(_renderer, !_batchWhole ? &_area : hasBars() ? &stage : nullptr);
}

// Tells whether cutting a picture at the area's edge could make it differ from a whole frame,
// which is so when it is scaled. The bounds span all the call's vertices, and there must be at
// least one.
bool SdlRenderer::cutWouldShift(const Texture& texture, std::span<const Vertex> vertices) const {
    if (!texture.sdl) return false;
    // Where SDL places it: a hair left of the output's edge is on it.
    const SDL_FPoint first = toSdl(vertices[0], true).position;
    double x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
    float u0 = vertices[0].u, v0 = vertices[0].v, u1 = u0, v1 = v0;
    for (const Vertex& v : vertices) {
        const SDL_FPoint p = toSdl(v, true).position;
        x0 = std::min(x0, double(p.x)), y0 = std::min(y0, double(p.y));
        x1 = std::max(x1, double(p.x)), y1 = std::max(y1, double(p.y));
        u0 = std::min(u0, v.u), v0 = std::min(v0, v.v), u1 = std::max(u1, v.u), v1 = std::max(v1, v.v);
    }
    // Over the output's edge SDL scales the whole picture first anyway.
    if (x0 < 0 || y0 < 0 || x1 > outputWidth() || y1 > outputHeight()) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture.sdl, nullptr, nullptr, &w, &h);
    // Drawn one to one, every pixel has its own source pixel wherever the cut falls: u from 0.25
    // to 0.5 of a 256 wide texture is 64 pixels, so a quad 64 wide passes.
    const bool oneToOne = std::abs((x1 - x0) - (u1 - u0) * w) < 0.01 && std::abs((y1 - y0) - (v1 - v0) * h) < 0.01;
    return !oneToOne;
}

// Fills the whole output with one texture, as a frame of its own. The identity letterbox stands in
// meanwhile, so there are no bars, and the stage's own is put back even when drawing throws.
void SdlRenderer::drawStretched(TextureHandle texture) {
    Letterbox stage = _letterbox;
    _letterbox = Letterbox::identity(outputWidth(), outputHeight());
    float w = float(_letterbox.stageWidth), h = float(_letterbox.stageHeight);
    const Vertex quad[4] = {{0, 0, 0, 0, {}}, {w, 0, 1, 0, {}}, {w, h, 1, 1, {}}, {0, h, 0, 1, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    try {
        beginFrame(Color::rgb(0));
        // Drawn again on every expose until the first frame: scaled once.
        if (!_software || !copiedFromKept(texture, quad, indices, nullptr)) drawTriangles(texture, quad, indices);
        endFrame();
    } catch (...) {
        // Otherwise the next beginFrame would be refused as nested.
        _inFrame = false;
        _letterbox = stage;
        throw;
    }
    _letterbox = stage;
    _frameKept = false;  // the output shows this picture, not the stage
}

// Reads the current render target, which during an area frame is _scratch.
Image SdlRenderer::readPixels() const {
    Image image(outputWidth(), outputHeight());
    if (image.width > 0 && image.height > 0) {
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    }
    return image;
}

}  // namespace platform
