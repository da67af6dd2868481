#pragma once
// Pictures scaled once and kept, for the software renderer's area frames.
//
// SDL's software renderer scales a picture every time it draws it, and a
// small area of a large scaled picture (the screens' background behind the
// clock or a tile) costs the whole picture: one that hangs over the output's
// edge is first scaled whole into a temporary surface, and one cut by a clip
// would be sampled from where the clip begins, a texel off the whole frame.
// Kept here, scaled by SDL's own scaler exactly as a whole frame scales it,
// such a picture is copied 1:1 into any area, which SDL clips without
// moving a pixel: the area gets the whole frame's pixels at the cost of
// its own size.
//
// A kept picture is the visible part of one texture's source texels scaled
// to one whole-pixel size. Those least recently used go once the kept
// pixels pass twice the output's; the owner forgets a texture's when it is
// destroyed, and all of them when the output or the stage's scale changes.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A textured quad as SDL's software renderer draws it: a copy of the source
// texels stretched to a rectangle of whole output pixels, tinted.
struct SdlScaledCopy {
    SDL_Rect source;
    SDL_Rect target;
    SDL_Color color;
};

class SdlScaledCopies {
public:
    SdlScaledCopies() = default;
    ~SdlScaledCopies();
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

    // The scaled copy SDL's software renderer makes of these triangles of
    // `texture` (its own test, on the final vertices), or none when it
    // draws them otherwise (triangles, a 1:1 copy, a mirrored one) or not
    // at all inside an output of `outputWidth` × `outputHeight`.
    static std::optional<SdlScaledCopy> scaledCopy(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                                                   std::span<const int> indices, int outputWidth, int outputHeight);

    // Draws `copy` of `texture` (known to the owner as `handle`) 1:1 from
    // the kept picture, scaling it first if it is not kept yet, clipped to
    // the clip `renderer` has. Draws nothing where the copy lies outside the
    // output. The render target and clip stay as they were. False, having
    // drawn nothing, when no texture could be made to keep it in.
    bool draw(SDL_Renderer* renderer, TextureHandle handle, SDL_Texture* texture, const SdlScaledCopy& copy,
              SDL_BlendMode blend);

    void forget(TextureHandle handle);
    void clear();
    // Pixels kept, for tests.
    std::int64_t keptPixels() const { return _keptPixels; }

private:
    struct Key {
        TextureHandle texture;
        int x, y, w, h;  // source texels
        int width, height;  // the scaled size
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Kept {
        SDL_Rect part;  // of the scaled picture
        SDL_Texture* sdl;
        std::uint64_t used;
    };
    // Null when SDL cannot make the texture.
    SDL_Texture* keep(SDL_Renderer* renderer, const Key& key, SDL_Texture* texture, const SDL_Rect& part,
                      std::int64_t budget);
    bool dropLeastRecentlyUsed();

    std::map<Key, std::vector<Kept>> _kept;
    std::int64_t _keptPixels = 0;
    std::uint64_t _uses = 0;
};

}  // namespace platform
