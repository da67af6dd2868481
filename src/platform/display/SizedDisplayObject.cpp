/*
 * Keeps a box size that is never negative and tells subclasses when it changes.
 */
#include "platform/display/SizedDisplayObject.h"

#include <algorithm>

namespace platform {

SizedDisplayObject::SizedDisplayObject(double width, double height)
    : _w(std::max(0.0, width)), _h(std::max(0.0, height)) {}

void SizedDisplayObject::setSize(double width, double height) {
    // Sees the sizes as passed, negatives included, and a throw leaves the box unchanged.
    checkSize(width, height);
    width = std::max(0.0, width), height = std::max(0.0, height);
    if (width == _w && height == _h) return;
    _w = width;
    _h = height;
    sizeChanged();
}

}  // namespace platform
