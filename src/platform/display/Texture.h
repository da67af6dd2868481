#pragma once
// A rectangular region of a base texture, shown at a scale: a texture of
// scale 2 made from 200 pixels is 100 units wide, for screens that draw two
// pixels per unit. Textures are immutable and shared; a region of an atlas
// costs no pixels of its own.
//
// An atlas packer may trim a region's transparent margin away. Its frame
// then says where the kept pixels sat in the original picture, and the
// texture keeps the original's size: it draws as if the margin were there.

#include <memory>
#include <optional>

#include "platform/display/BaseTexture.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/Image.h"

namespace platform {

class Texture {
public:
    // The whole image. Throws std::invalid_argument for a null or malformed
    // image or a scale that is not positive.
    // `reload` makes the image again: its pixels then leave memory once uploaded.
    static std::shared_ptr<Texture> fromImage(std::shared_ptr<const Image> image, double scale = 1,
                                              ImageSource reload = {});
    // A region of `parent`, in parent's units (region may be a trimmed
    // sub-area, with frame giving the untrimmed rectangle relative to it,
    // in the same units: frame.x and frame.y are zero or negative).
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<const Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    Texture(std::shared_ptr<BaseTexture> base, Rectangle pixelRegion, double scale,
            std::optional<Rectangle> frame = std::nullopt);

    // Size in units, the untrimmed picture's.
    double width() const { return _frame ? _frame->width : _region.width / _scale; }
    double height() const { return _frame ? _frame->height : _region.height / _scale; }
    double scale() const { return _scale; }
    // The pixels of the base texture that this region covers.
    const Rectangle& pixelRegion() const { return _region; }
    // The untrimmed rectangle in units, relative to the kept pixels' top-left.
    const std::optional<Rectangle>& frame() const { return _frame; }
    const std::shared_ptr<BaseTexture>& base() const { return _base; }

    // Where the kept pixels land, in units, when the texture is drawn over
    // (0, 0, width, height): the whole rectangle unless trimmed.
    Rectangle contentRectangle() const;
    // Texture coordinates (0..1 over the base) of a point given in pixels
    // of this region (0..pixelRegion.width).
    double u(double regionPixelX) const { return (_region.x + regionPixelX) / _base->width(); }
    double v(double regionPixelY) const { return (_region.y + regionPixelY) / _base->height(); }

private:
    std::shared_ptr<BaseTexture> _base;
    Rectangle _region;  // pixels of the base
    double _scale;
    std::optional<Rectangle> _frame;  // units
};

}  // namespace platform
