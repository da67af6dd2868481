#pragma once
// Draws display objects through a Renderer: it carries the matrix and the
// opacity down the tree, turns objects' local vertices into render-target
// vertices, and keeps the renderer's handles of the base textures it has
// drawn. A stage owns one painter for its whole life, so each picture is
// uploaded once; handles of base textures that no longer exist are
// released at the start of the next frame. Draws are recorded into a
// DrawList, tagged with the object drawing them, for the stage to replay.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/display/DrawList.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/Renderer.h"

namespace platform {

class BaseTexture;
class DisplayObject;
class Texture;

class Painter {
public:
    Painter() = default;
    ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts drawing into `renderer` (which the caller begins and ends the
    // frame of). A different renderer than last time starts with no handles.
    // With `before`, the list of the same renderer's last frame, subtrees
    // that did not change and are placed as they were then are copied from
    // it instead of drawn again.
    void begin(Renderer& renderer, DrawList& list, const DrawList* before = nullptr);
    Renderer& renderer() const { return *_renderer; }

    // Draws a child: its transform and opacity apply while it draws.
    // Invisible or fully transparent children are skipped.
    void renderChild(const DisplayObject& child);

    const Matrix& matrix() const { return _matrix; }
    double alpha() const { return _alpha; }

    // Vertices in the drawing object's own units, colours straight; the
    // painter transforms them and multiplies the opacity in. A null texture
    // fills with the vertex colours. Empty indices take the vertices three
    // by three.
    void drawTriangles(const BaseTexture* texture, std::span<const Vertex> local, std::span<const int> indices);
    // The texture (trim respected) stretched over `area`, tinted.
    void drawTexture(const Texture& texture, const Rectangle& area, Color tint = {});
    // Part of a texture: `pixels` in the texture's region pixels, drawn over `area`.
    void drawTextureRegion(const Texture& texture, const Rectangle& pixels, const Rectangle& area, Color tint = {});
    void fillRectangle(const Rectangle& area, Color color);
    // Shows the texture, as drawTexture draws it over `area`, in the
    // renderer's bars around the stage (Renderer::setBackdrop).
    void showInBars(const Texture& texture, const Rectangle& area);
    // Covers the bars as the plain `pixels` (region pixels) of `texture`,
    // tinted and at this painter's opacity, cover the stage
    // (Renderer::dimBars).
    void dimBars(const Texture& texture, const Rectangle& pixels, Color tint);

    // The renderer's handle of a base texture, uploading it on first use.
    TextureHandle handleFor(const BaseTexture& texture);
    int uploadedTextures() const { return static_cast<int>(_handles.size()); }

private:
    void bars(const DrawList::Bars& bars);
    // Where drawTexture puts the texture's kept pixels when drawn over `area`.
    static Rectangle placedContent(const Texture& texture, const Rectangle& area);
    struct Upload {
        std::weak_ptr<const BaseTexture> texture;
        TextureHandle handle = 0;
    };
    void releaseDestroyed();

    Renderer* _renderer = nullptr;
    DrawList* _list = nullptr;
    const DrawList* _before = nullptr;
    const DisplayObject* _owner = nullptr;
    int _ordinal = 0;  // of the owner's next draw
    Matrix _matrix;
    double _alpha = 1;
    std::unordered_map<std::uint64_t, Upload> _handles;  // by base texture id
    std::uint64_t _destroyedSeen = 0;
    std::vector<Vertex> _scratch;
};

}  // namespace platform
