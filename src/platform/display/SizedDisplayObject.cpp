#include "platform/display/SizedDisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

SizedDisplayObject::SizedDisplayObject(double width, double height)
    : _w(std::max(0.0, width)), _h(std::max(0.0, height)) {}

void SizedDisplayObject::setSize(double width, double height) {
    // An infinite or NaN box would be tiled or laid out for ever.
    if (!std::isfinite(width) || !std::isfinite(height)) {
        throw std::invalid_argument("A display object's size must be finite");
    }
    width = std::max(0.0, width), height = std::max(0.0, height);
    if (width == _w && height == _h) return;
    _w = width;
    _h = height;
    sizeChanged();
}

}  // namespace platform
