/*
 * Holds a picture's pixels and size, drops the pixels on request when a source can make them
 * again, and numbers textures and counts their destruction in two counters shared by all of them.
 */
#include "platform/display/BaseTexture.h"

#include <stdexcept>

namespace platform {

namespace {
std::uint64_t nextId = 1;
std::uint64_t destroyed = 0;
}  // namespace

BaseTexture::BaseTexture(std::shared_ptr<const Image> image, ImageSource reload)
    : _image(std::move(image)), _reload(std::move(reload)), _id(nextId++) {
    if (!_image) throw std::invalid_argument("A texture needs an image");
    if (!_image->wellFormed()) {
        throw std::invalid_argument("The image's pixels do not match its size");
    }
    _width = _image->width;
    _height = _image->height;
}

std::shared_ptr<const Image> BaseTexture::image() const {
    // An image made again is returned without being stored, so each call after a release runs the
    // source anew.
    if (_image) return _image;
    auto made = _reload();
    if (!made || made->width != _width || made->height != _height) {
        throw std::runtime_error("The texture's image came back with another size");
    }
    return made;
}

void BaseTexture::releaseImage() const {
    if (_reload) _image.reset();
}

BaseTexture::~BaseTexture() { ++destroyed; }

std::uint64_t BaseTexture::destroyedCount() { return destroyed; }

}  // namespace platform
