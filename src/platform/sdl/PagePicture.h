#pragma once
// The pictures a web page holds decoded (web/pre.js decodes the atlas and
// the start-up image with the browser's own decoders and hands the program
// only their size and number, platform/render/PackedImage.h). A renderer
// takes them from the page rather than from memory of its own.

#include <SDL.h>

#include "platform/render/Image.h"

namespace platform {

// Puts the page's picture, premultiplied, into the texture's GL storage;
// false where the texture has no GL storage to bind (or there is no page,
// or the page holds the picture no longer). The page lets a picture's
// decoded bitmap go once it is uploaded: before uploading again (after a
// lost GPU context), have the page decode them anew with
// Module.mahjongPicturesAgain(), a Promise (web/pre.js). A picture whose
// lower rows come later (an atlas's rows below what the first screen draws)
// is uploaded whole, those rows empty until the page puts them in.
bool uploadPagePicture(SDL_Texture* texture, int picture);

// The picture's straight RGBA pixels, read back from the page (of its
// parts in so far: the page does not put a later part into a texture made
// from these). Throws
// std::runtime_error("Cannot decode image: …") where the page holds no such
// picture.
Image pagePicturePixels(const Image& picture);

}  // namespace platform
