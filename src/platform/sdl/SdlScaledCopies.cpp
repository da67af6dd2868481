/*
 * Recognises quads that SDL's software renderer would draw as one scaled copy, and draws them from
 * textures that already hold the scaled pixels. The caller passes the final vertices to scaledCopy
 * and hands the result to draw, which looks for a kept part covering the visible piece and
 * otherwise has keep scale one. keep first makes room by dropping the parts with the oldest use
 * stamps. _keptPixels is the summed area of the parts in _kept, so code that adds or destroys a
 * part must change both.
 */
#include "platform/sdl/SdlScaledCopies.h"

#include <array>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// A vertex by its place in the quad.
using Corner = std::size_t;

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// SDL's choice of the top-left and bottom-right corners among a triangle's
// vertices, comparisons and ties as it makes them.
Corner topLeft(std::span<const SDL_Vertex> v, Corner k0, Corner k1, Corner k2) {
    // When no vertex lies left of and above both others, this falls through to a wrong corner, and
    // rightAngled then rejects the quad. Vertices (10,0), (10,10), (0,10) give the third one.
    const SDL_FPoint &p0 = v[k0].position, &p1 = v[k1].position, &p2 = v[k2].position;
    if (p0.x <= p1.x && p0.y <= p1.y) return p0.x <= p2.x && p0.y <= p2.y ? k0 : k2;
    return p1.x <= p2.x && p1.y <= p2.y ? k1 : k2;
}

Corner bottomRight(std::span<const SDL_Vertex> v, Corner k0, Corner k1, Corner k2) {
    const SDL_FPoint &p0 = v[k0].position, &p1 = v[k1].position, &p2 = v[k2].position;
    if (p0.x >= p1.x && p0.y >= p1.y) return p0.x >= p2.x && p0.y >= p2.y ? k0 : k2;
    return p1.x >= p2.x && p1.y >= p2.y ? k1 : k2;
}

// True when c completes an axis-parallel rectangle with the diagonal from a to b. The equality is
// exact, so a slightly rotated quad fails.
bool rightAngled(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x);
}

}  // namespace

// The kept textures belong to the renderer that made them, so this must run before that renderer
// is destroyed.
SdlScaledCopies::~SdlScaledCopies() { clear(); }

std::optional<SdlScaledCopy> SdlScaledCopies::scaledCopy(SDL_Texture* texture, std::span<const SDL_Vertex> v,
                                                         std::span<const int> indices, int outputWidth,
                                                         int outputHeight) {
    // Two triangles of four vertices, as every picture's quad is drawn; SDL
    // tells a rectangle from the second triangle and the first's third corner.
    if (!texture || v.size() != 4 || indices.size() != 6) return std::nullopt;
    std::array<Corner, 6> corner{};
    for (std::size_t i = 0; i < corner.size(); ++i) {
        // The corners index v unchecked from here on.
        if (indices[i] < 0 || indices[i] >= 4) return std::nullopt;
        corner[i] = static_cast<Corner>(indices[i]);
    }
    const auto [p0, p1, p2, k0, k1, k2] = corner;
    int shared = 0;
    for (Corner p : {p0, p1, p2}) shared += p == k0 || p == k1 || p == k2;
    if (shared != 2) return std::nullopt;
    // For corners 0 to 3 clockwise from the top left and indices 0,1,2,0,2,3, a is 0, b is 2, c is
    // 3 and c2 is 1.
    const Corner a = topLeft(v, k0, k1, k2), b = bottomRight(v, k0, k1, k2);
    const Corner c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const Corner c2 = p0 != a && p0 != b ? p0 : p1 != a && p1 != b ? p1 : p2;
    const SDL_FPoint &pa = v[a].position, &pb = v[b].position;
    if (!rightAngled(pa, pb, v[c].position) || !rightAngled(pa, pb, v[c2].position)) return std::nullopt;
    // One tint is applied to the whole copy, so the corners must agree on it.
    if (!sameColor(v[a].color, v[b].color) || !sameColor(v[a].color, v[c].color) ||
        !sameColor(v[a].color, v[c2].color)) {
        return std::nullopt;
    }
    for (const SDL_Vertex& vertex : v) {
        // SDL refuses the whole batch then; not a copy either way.
        if (vertex.tex_coord.x < 0 || vertex.tex_coord.y < 0 || vertex.tex_coord.x > 1 || vertex.tex_coord.y > 1) {
            return std::nullopt;
        }
    }

    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // SDL scales texture coordinates by the size in float, as here.
    const float width = static_cast<float>(texW), height = static_cast<float>(texH);
    SDL_Rect source;
    source.x = static_cast<int>(v[a].tex_coord.x * width);
    source.y = static_cast<int>(v[a].tex_coord.y * height);
    // The size is measured from the truncated start: on a texture 64 wide, 0.1 to 0.5 gives x = 6
    // and w = 32 - 6 = 26, not 25.
    source.w = static_cast<int>(v[b].tex_coord.x * width - static_cast<float>(source.x));
    source.h = static_cast<int>(v[b].tex_coord.y * height - static_cast<float>(source.y));
    if (source.w <= 0 || source.h <= 0) return std::nullopt;  // nothing, or mirrored
    const SDL_Rect all{0, 0, texW, texH};
    if (!SDL_IntersectRect(&source, &all, &source)) return std::nullopt;

    const SDL_FRect to{pa.x, pa.y, pb.x - pa.x, pb.y - pa.y};
    const SDL_FRect output{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    if (!SDL_HasIntersectionF(&to, &output)) return std::nullopt;
    // Position and size are truncated separately: 10.6 to 20.5 gives x = 10 and w = 9, not 10.
    SDL_Rect target{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    if (target.w == source.w && target.h == source.h) return std::nullopt;  // 1:1
    if (target.w <= 0 || target.h <= 0) return std::nullopt;
    return SdlScaledCopy{source, target, v[a].color};
}

bool SdlScaledCopies::draw(SDL_Renderer* renderer, TextureHandle handle, SDL_Texture* texture,
                           const SdlScaledCopy& copy, SDL_BlendMode blend) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const SDL_Rect output{0, 0, outW, outH};
    SDL_Rect visible;
    // Nothing to draw counts as success, so the caller need not fall back.
    if (!SDL_IntersectRect(&copy.target, &output, &visible)) return true;
    // Relative to the scaled picture: a target at x = -100, 900 wide, on an output 800 wide gives
    // x = 100, w = 800.
    const SDL_Rect part{visible.x - copy.target.x, visible.y - copy.target.y, visible.w, visible.h};
    // Position, tint and blend mode stay out of the key, so copies differing only in those share
    // kept pixels.
    const Key key{handle, copy.source.x, copy.source.y, copy.source.w, copy.source.h, copy.target.w, copy.target.h};

    SDL_Texture* kept = nullptr;
    SDL_Rect keptPart{};
    if (auto it = _kept.find(key); it != _kept.end()) {
        for (Kept& k : it->second) {
            SDL_Rect both;
            // A kept part serves when it contains the whole of the wanted one.
            if (SDL_IntersectRect(&k.part, &part, &both) && SDL_RectEquals(&both, &part)) {
                k.used = ++_uses;
                kept = k.sdl;
                keptPart = k.part;
                break;
            }
        }
    }
    if (!kept) {
        kept = keep(renderer, key, texture, part, 2 * std::int64_t(outW) * outH);
        if (!kept) return false;
        keptPart = part;
    }
    SDL_SetTextureBlendMode(kept, blend);
    SDL_SetTextureColorMod(kept, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(kept, copy.color.a);
    // The whole kept part goes to its own place at its own size, so nothing is scaled; the
    // renderer's clip trims it.
    const SDL_Rect at{copy.target.x + keptPart.x, copy.target.y + keptPart.y, keptPart.w, keptPart.h};
    SDL_RenderCopy(renderer, kept, nullptr, &at);
    return true;
}

SDL_Texture* SdlScaledCopies::keep(SDL_Renderer* renderer, const Key& key, SDL_Texture* texture,
                                   const SDL_Rect& part, std::int64_t budget) {
    const std::int64_t pixels = std::int64_t(part.w) * part.h;
    // A part is never larger than the output, half the budget, so dropping old ones always makes
    // enough room.
    while (_keptPixels + pixels > budget && dropLeastRecentlyUsed()) {
    }
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // In the picture's own format: SDL scales into that before it blends.
    SDL_Texture* sdl = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
    if (!sdl) return nullptr;

    // Read before the target changes, because switching targets can change the clip as well.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);

    SDL_SetRenderTarget(renderer, sdl);
    // Unblended and untinted, so the texture's own colour and alpha are stored, and draw applies
    // tint and blending just once.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // A part hangs the picture over the kept texture's edge, where SDL
    // scales it whole first, as it does over the output's edge.
    const SDL_Rect at{-part.x, -part.y, key.width, key.height};
    const SDL_Rect source{key.x, key.y, key.w, key.h};
    SDL_RenderCopy(renderer, texture, &source, &at);
    SDL_SetRenderTarget(renderer, target);
    // The clip is set only after the old target is back, so that it applies there. A null
    // rectangle turns clipping off.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);

    _kept[key].push_back({part, sdl, ++_uses});
    _keptPixels += pixels;
    return sdl;
}

bool SdlScaledCopies::dropLeastRecentlyUsed() {
    auto oldestList = _kept.end();
    size_t oldest = 0;
    // Stamps come from a counter that only grows, so the smallest marks the part unused for
    // longest.
    std::uint64_t when = std::numeric_limits<std::uint64_t>::max();
    for (auto it = _kept.begin(); it != _kept.end(); ++it) {
        for (size_t i = 0; i < it->second.size(); ++i) {
            if (it->second[i].used < when) oldestList = it, oldest = i, when = it->second[i].used;
        }
    }
    if (oldestList == _kept.end()) return false;
    Kept& k = oldestList->second[oldest];
    // Counted off before the erase, which invalidates k.
    _keptPixels -= std::int64_t(k.part.w) * k.part.h;
    SDL_DestroyTexture(k.sdl);
    oldestList->second.erase(oldestList->second.begin() + long(oldest));
    if (oldestList->second.empty()) _kept.erase(oldestList);
    return true;
}

// One texture can have several keys, one for each source rectangle and scaled size, so the whole
// map is searched.
void SdlScaledCopies::forget(TextureHandle handle) {
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (it->first.texture != handle) {
            ++it;
            continue;
        }
        for (const Kept& k : it->second) {
            _keptPixels -= std::int64_t(k.part.w) * k.part.h;
            SDL_DestroyTexture(k.sdl);
        }
        it = _kept.erase(it);
    }
}

void SdlScaledCopies::clear() {
    for (auto& [key, list] : _kept) {
        for (const Kept& k : list) SDL_DestroyTexture(k.sdl);
    }
    _kept.clear();
    _keptPixels = 0;
}

}  // namespace platform
