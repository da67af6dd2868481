#pragma once
// Straight alpha filtered: a transparent pixel's colour still leaks into its
// visible neighbours' edges (black ones make dark fringes). Giving each
// transparent pixel next to visible ones their average colour removes that;
// a filter reads only direct neighbours, so one ring is enough. Done once at
// build time for the embedded art (Image::edgesBled), else on upload.

#include "platform/render/Image.h"

namespace platform {

Image bleedIntoTransparent(const Image& image);

}  // namespace platform
