#pragma once
// A texture repeated over an area from its top-left corner, at the
// texture's size; the last row and column are cut off where the area ends.
// width and height are the area, not a scale.

#include <memory>
#include <vector>

#include "platform/display/SizedDisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/render/Renderer.h"

namespace platform {

class TiledImage : public SizedDisplayObject {
public:
    // The area starts as one tile. Throws std::invalid_argument for a null
    // texture or one without size.
    explicit TiledImage(std::shared_ptr<const Texture> texture);

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const Texture> texture);

    Color color() const { return _color; }
    void setColor(Color color);

    void render(Painter& painter) const override;

protected:
    // Throws std::invalid_argument for an infinite or NaN size.
    void checkSize(double width, double height) const override;

private:
    std::shared_ptr<const Texture> _texture;
    Color _color;
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<int> _indices;
};

}  // namespace platform
