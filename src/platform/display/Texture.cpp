/*
 * Both factories end in the constructor, which checks the region against the base's pixels. Units
 * are multiplied by the scale on the way in, and contentRectangle divides them back out. A
 * sub-texture takes its parent's base and scale and stores an absolute pixel offset, so a region
 * of a region needs no link to its parent.
 */
#include "platform/display/Texture.h"

#include <stdexcept>

namespace platform {

std::shared_ptr<Texture> Texture::fromImage(std::shared_ptr<const Image> image, double scale, ImageSource reload) {
    auto base = std::make_shared<BaseTexture>(std::move(image), std::move(reload));
    Rectangle all{0, 0, double(base->width()), double(base->height())};
    return std::make_shared<Texture>(std::move(base), all, scale);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<const Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) throw std::invalid_argument("A sub-texture needs a parent texture");
    double s = parent->_scale;
    // With scale 2 and a parent starting at pixel 100, a region at x 10, 20 wide, starts at pixel
    // 120 and covers 40.
    Rectangle pixels{parent->_region.x + region.x * s, parent->_region.y + region.y * s, region.width * s,
                     region.height * s};
    return std::make_shared<Texture>(parent->_base, pixels, s, frame);
}

Texture::Texture(std::shared_ptr<BaseTexture> base, Rectangle pixelRegion, double scale, std::optional<Rectangle> frame)
    : _base(std::move(base)), _region(pixelRegion), _scale(scale), _frame(frame) {
    if (!_base) throw std::invalid_argument("A texture needs a base texture");
    // Negated so that NaN is refused too.
    if (!(scale > 0)) throw std::invalid_argument("A texture's scale must be positive");
    if (pixelRegion.x < 0 || pixelRegion.y < 0 || pixelRegion.width < 0 || pixelRegion.height < 0 ||
        pixelRegion.right() > _base->width() || pixelRegion.bottom() > _base->height()) {
        throw std::invalid_argument("A texture's region must lie within its base texture");
    }
}

Rectangle Texture::contentRectangle() const {
    double w = _region.width / _scale, h = _region.height / _scale;
    if (!_frame) return {0, 0, w, h};
    // A frame x of -2 puts the kept pixels 2 units from the left.
    return {-_frame->x, -_frame->y, w, h};
}

}  // namespace platform
