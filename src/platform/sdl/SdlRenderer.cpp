#include "platform/sdl/SdlRenderer.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Filtering renderers that can blend premultiplied colour.
bool canPremultiply(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) == "software") return false;
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    bool ok = SDL_SetTextureBlendMode(probe, premultipliedBlend()) == 0;
    SDL_DestroyTexture(probe);
    return ok;
}

std::uint8_t times(std::uint8_t c, std::uint8_t a) { return std::uint8_t((c * a + 127) / 255); }

// Straight alpha filtered: a transparent pixel's colour still leaks into its
// visible neighbours' edges (black ones make dark fringes). Giving each
// transparent pixel next to visible ones their average colour removes that;
// a filter reads only direct neighbours, so one ring is enough.
std::vector<std::uint8_t> bleedIntoTransparent(const Image& image) {
    std::vector<std::uint8_t> out = image.rgba;
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &out[(size_t(y) * w + x) * 4];
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* q = &image.rgba[(size_t(ny) * w + nx) * 4];
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            }
            if (n) {
                for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(sum[c] / n);
            }
        }
    }
    return out;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!_renderer) throw std::invalid_argument("no SDL renderer");
    _premultiply = canPremultiply(_renderer);
    if (_premultiply) _textureBlend = premultipliedBlend();
    _presents = SDL_RenderGetWindow(_renderer) != nullptr;
    _letterbox = Letterbox::identity(outputWidth(), outputHeight());
}

SdlRenderer::~SdlRenderer() {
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

TextureHandle SdlRenderer::createTexture(std::shared_ptr<const Image> image) {
    if (!image || image->width < 0 || image->height < 0 ||
        image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4) {
        throw std::invalid_argument("texture image pixels do not match its size");
    }
    Texture texture{std::move(image), nullptr};
    upload(texture);
    TextureHandle handle = _nextHandle++;
    _textures.emplace(handle, std::move(texture));
    return handle;
}

void SdlRenderer::upload(Texture& texture) {
    if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    texture.sdl = nullptr;
    const Image& image = *texture.image;
    if (image.width == 0 || image.height == 0) return;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    std::vector<std::uint8_t> pixels;
    if (_premultiply) {
        pixels = image.rgba;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            std::uint8_t a = pixels[i + 3];
            for (int c = 0; c < 3; ++c) pixels[i + c] = times(pixels[i + c], a);
        }
    } else {
        pixels = bleedIntoTransparent(image);
    }
    SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, _textureBlend);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texture.sdl = t;
}

void SdlRenderer::destroyTexture(TextureHandle handle) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    if (_inFrame && _batchTexture == handle) flush();
    if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
    _textures.erase(it);
}

void SdlRenderer::recoverTextures() {
    for (auto& [handle, texture] : _textures) upload(texture);
}

void SdlRenderer::retarget(SDL_Renderer* renderer) {
    if (!renderer) throw std::invalid_argument("no SDL renderer");
    if (_inFrame) throw std::logic_error("retarget inside a frame");
    for (auto& [handle, texture] : _textures) {
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
        texture.sdl = nullptr;
    }
    _renderer = renderer;
    _premultiply = canPremultiply(_renderer);
    _textureBlend = _premultiply ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
    _presents = SDL_RenderGetWindow(_renderer) != nullptr;
    recoverTextures();
}

void SdlRenderer::beginFrame(Color clear) {
    if (_inFrame) throw std::logic_error("beginFrame inside a frame");
    _inFrame = true;
    _drawCalls = 0;
    _batchTexture = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_Rect stage{int(_letterbox.offsetX), int(_letterbox.offsetY),
                   int(std::lround(_letterbox.windowWidth())), int(std::lround(_letterbox.windowHeight()))};
    bool bars = stage.x > 0 || stage.y > 0 || stage.w < outputWidth() || stage.h < outputHeight();
    if (bars) {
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
    if (texture != _batchTexture && !_indices.empty()) flush();
    _batchTexture = texture;

    const int base = static_cast<int>(_vertices.size());
    const bool premultiply = texture != 0 && _premultiply;
    const Letterbox& box = _letterbox;
    for (const Vertex& v : vertices) {
        SDL_Vertex s;
        s.position = {float(v.x * box.scale + box.offsetX), float(v.y * box.scale + box.offsetY)};
        s.tex_coord = {v.u, v.v};
        s.color = premultiply ? SDL_Color{times(v.color.r, v.color.a), times(v.color.g, v.color.a),
                                          times(v.color.b, v.color.a), v.color.a}
                              : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        _vertices.push_back(s);
    }
    if (indices.empty()) {
        for (size_t i = 0; i < vertices.size(); ++i) _indices.push_back(base + int(i));
    } else {
        for (int i : indices) _indices.push_back(base + i);
    }
}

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
    _inFrame = false;
    _drawCallsLastFrame = _drawCalls;
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_presents) SDL_RenderPresent(_renderer);
}

void SdlRenderer::drawStretched(TextureHandle texture) {
    Letterbox stage = _letterbox;
    _letterbox = Letterbox::identity(outputWidth(), outputHeight());
    float w = float(_letterbox.stageWidth), h = float(_letterbox.stageHeight);
    const Vertex quad[4] = {{0, 0, 0, 0, {}}, {w, 0, 1, 0, {}}, {w, h, 1, 1, {}}, {0, h, 0, 1, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    try {
        beginFrame(Color::rgb(0));
        drawTriangles(texture, quad, indices);
        endFrame();
    } catch (...) {
        _inFrame = false;
        _letterbox = stage;
        throw;
    }
    _letterbox = stage;
}

Image SdlRenderer::readPixels() const {
    Image image(outputWidth(), outputHeight());
    if (image.width > 0 && image.height > 0) {
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    }
    return image;
}

}  // namespace platform
