#pragma once
// A texture repeated over an area from its top-left corner, at the
// texture's size; the last row and column are cut off where the area ends.
// width and height are the area, not a scale.

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/render/Renderer.h"

namespace platform {

class TiledImage : public DisplayObject {
public:
    // The area starts as one tile. Throws std::invalid_argument for a null
    // texture or one without size.
    explicit TiledImage(std::shared_ptr<const Texture> texture);

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const Texture> texture);

    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    Color color() const { return _color; }
    void setColor(Color color);

    void render(Painter& painter) const override;

protected:
    Rectangle localBounds() const override { return {0, 0, _w, _h}; }

private:
    std::shared_ptr<const Texture> _texture;
    double _w, _h;
    Color _color;
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<int> _indices;
};

}  // namespace platform
