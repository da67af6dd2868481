#pragma once
// A texture cut by a grid into nine parts and stretched to any size:
// corners keep their size, edges stretch along their edge, the centre both
// ways. Smaller than its corners in a direction, the corners shrink in
// proportion so that they still meet. A trimmed texture is cut as it is
// stored, without its trimmed margin.
//
// width and height are the stretched size, not a scale (the scale still
// applies on top).

#include <memory>

#include "platform/display/SizedDisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Scale9Image : public SizedDisplayObject {
public:
    // grid: the centre rectangle, in the texture's units. Throws
    // std::invalid_argument for a null texture or a grid outside it.
    Scale9Image(std::shared_ptr<const Texture> texture, const Rectangle& grid);

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // Keeps the grid and the size.
    void setTexture(std::shared_ptr<const Texture> texture);
    const Rectangle& grid() const { return _grid; }

    Color color() const { return _color; }
    void setColor(Color color);
    // A cover over a letterboxed stage: the window's bars are covered alike,
    // by the middle slice.
    void setDimsBars(bool on) { _dimsBars = on; }

    void render(Painter& painter) const override;

private:
    std::shared_ptr<const Texture> _texture;
    bool _dimsBars = false;
    Rectangle _grid;
    Color _color;
};

}  // namespace platform
