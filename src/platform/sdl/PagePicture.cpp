#include "platform/sdl/PagePicture.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// A bitmap's own alpha form counts here, not the unpack settings. Where the
// page has uploaded the picture already (web/pre.js, while the program came
// in), its texture takes the place of the bound one under the same GL name,
// with the bound one's filtering and wrapping. The page puts a part of the
// picture that comes later (an atlas's rows below the first screen's) into
// whichever texture holds it, and lets the decoded bitmaps go once the GPU
// has them.
EM_JS(int, texImageFromPage, (int picture), {
    if (!GLctx || !Module.mahjongPictureHeld || !Module.mahjongPictureHeld(picture)) return 0;
    var early = Module.mahjongPictureTextures && Module.mahjongPictureTextures[picture];
    if (early) delete Module.mahjongPictureTextures[picture];
    var bound = GLctx.getParameter(GLctx.TEXTURE_BINDING_2D);
    var name = early && early.context === GLctx && bound ? GL.textures.indexOf(bound) : -1;
    var texture = bound;
    if (name > 0) {
        var kept = [GLctx.TEXTURE_MIN_FILTER, GLctx.TEXTURE_MAG_FILTER, GLctx.TEXTURE_WRAP_S, GLctx.TEXTURE_WRAP_T]
            .map(function (p) { return [p, GLctx.getTexParameter(GLctx.TEXTURE_2D, p)]; });
        GLctx.bindTexture(GLctx.TEXTURE_2D, early.texture);
        kept.forEach(function (p) { GLctx.texParameteri(GLctx.TEXTURE_2D, p[0], p[1]); });
        early.texture.name = name;
        GL.textures[name] = early.texture;
        GLctx.deleteTexture(bound);
        texture = early.texture;
    } else {
        if (early) early.context.deleteTexture(early.texture);
        Module.mahjongPictureUpload(GLctx, picture);
    }
    Module.mahjongPictureUploaded(picture, GLctx, texture);
    return 1;
});

EM_JS(int, pixelsFromPage, (int picture, int width, int height, std::uint8_t* into), {
    var held = Module.mahjongPagePictures && Module.mahjongPagePictures[picture];
    if (!held || held.width != width || held.height != height || !Module.mahjongPictureHeld(picture)) return 0;
    var canvas = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(width, height)
                                                        : document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    held.parts.forEach(function (part) {
        var bitmap = Module.mahjongPictureBitmaps[part.number];
        if (part.rows) context.drawImage(bitmap, 0, part.y, width, part.rows);
        else context.drawImage(bitmap, 0, part.y);
    });
    HEAPU8.set(context.getImageData(0, 0, width, height).data, into);
    return 1;
});

}  // namespace

bool uploadPagePicture(SDL_Texture* texture, int picture) {
    // Binding makes this the current TEXTURE_2D, which is the target texImageFromPage writes to.
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    // The result is kept until after unbinding, so a missing picture does not leave the texture
    // bound.
    const bool done = texImageFromPage(picture) != 0;
    SDL_GL_UnbindTexture(texture);
    return done;
}

Image pagePicturePixels(const Image& picture) {
    Image image(picture.width, picture.height);
    if (!pixelsFromPage(picture.pagePicture, picture.width, picture.height, image.rgba.data())) {
        throw std::runtime_error("Cannot decode image: the page holds no picture " + std::to_string(picture.pagePicture));
    }
    return image;
}

#else

bool uploadPagePicture(SDL_Texture*, int) { return false; }

Image pagePicturePixels(const Image& picture) {
    throw std::runtime_error("Cannot decode image: picture " + std::to_string(picture.pagePicture) +
                             " of a web page, outside one");
}

#endif

}  // namespace platform
