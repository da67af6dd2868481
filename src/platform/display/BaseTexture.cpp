#include "platform/display/BaseTexture.h"

#include <stdexcept>

namespace platform {

namespace {
std::uint64_t nextId = 1;
std::uint64_t destroyed = 0;
}  // namespace

BaseTexture::BaseTexture(std::shared_ptr<const Image> image) : _image(std::move(image)), _id(nextId++) {
    if (!_image) throw std::invalid_argument("A texture needs an image");
    if (_image->width < 0 || _image->height < 0 ||
        _image->rgba.size() != static_cast<size_t>(_image->width) * _image->height * 4) {
        throw std::invalid_argument("The image's pixels do not match its size");
    }
}

BaseTexture::~BaseTexture() { ++destroyed; }

std::uint64_t BaseTexture::destroyedCount() { return destroyed; }

}  // namespace platform
