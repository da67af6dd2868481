/*
 * Records a tree of display objects as triangles in a DrawList, holding the current matrix,
 * opacity and drawing object as state while it descends. begin() must come first, since it sets
 * the renderer and list the other methods use. renderChild() then either copies a subtree's draws
 * from the previous list or calls the child's render(), which draws back through this painter.
 * Textures and fills become quads that go through drawTriangles(), while bar settings are both
 * recorded and sent to the renderer at once.
 */
#include "platform/display/Painter.h"

#include "platform/display/BaseTexture.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Painter::begin(Renderer& renderer, DrawList& list, const DrawList* before) {
    _list = &list;
    _before = before;
    _owner = nullptr;
    _ordinal = 0;
    if (_renderer != &renderer) {
        // The old renderer's handles mean nothing to this one (and the old
        // one may be gone): forget them without touching either.
        _handles.clear();
        _renderer = &renderer;
        // The old list's draws hold the old renderer's handles, so copying them would send those
        // to the new one.
        _before = nullptr;
    }
    _matrix = {};
    _alpha = 1;
    // Runs after the switch above, so handles of a previous renderer are never destroyed on this
    // one.
    releaseDestroyed();
}

void Painter::releaseDestroyed() {
    std::uint64_t now = BaseTexture::destroyedCount();
    // An unchanged count means no handle can have expired since the last scan.
    if (now == _destroyedSeen) return;
    _destroyedSeen = now;
    for (auto it = _handles.begin(); it != _handles.end();) {
        if (it->second.texture.expired()) {
            _renderer->destroyTexture(it->second.handle);
            it = _handles.erase(it);
        } else {
            ++it;
        }
    }
}

TextureHandle Painter::handleFor(const BaseTexture& texture) {
    auto it = _handles.find(texture.id());
    if (it != _handles.end()) return it->second.handle;
    TextureHandle h = _renderer->createTexture(texture.image(), texture.reload());
    // Only a weak pointer is kept, so the cache does not keep a texture alive; its expiry is what
    // releaseDestroyed() looks for.
    _handles.emplace(texture.id(), Upload{texture.weak_from_this(), h});
    texture.releaseImage();
    return h;
}

void Painter::renderChild(const DisplayObject& child) {
    if (!child.visible() || child.alpha() <= 0) return;
    Matrix savedMatrix = _matrix;
    double savedAlpha = _alpha;
    _matrix = _matrix * child.transformationMatrix();
    _alpha *= child.alpha();
    DisplayObject::DrawRecord& drawn = child._drawn;
    const int first = _list->size();
    // The matrix and opacity are accumulated ones, so moving a parent also rules out copying its
    // children. Copying updates only this child's record, not its descendants': if this child
    // changes a frame later, their records name an older list and they are drawn afresh.
    if (_before && !child._changedSinceDrawn && drawn.list == _before->generation() && drawn.matrix == _matrix &&
        drawn.alpha == _alpha) {
        // Nothing in it changed and it lies where it lay: last frame's draws.
        _list->addCopies(*_before, drawn.first, drawn.count);
        // The bars as the subtree set them: another object may have set
        // them since (a cover over the whole window that is gone now).
        for (const DrawList::Bars& bars : _before->barsIn(drawn.first, drawn.count)) bars.sendTo(*_renderer);
    } else {
        const DisplayObject* savedOwner = _owner;
        int savedOrdinal = _ordinal;
        _owner = &child;
        _ordinal = 0;
        child.render(*this);
        // The parent may draw again after this child; continuing its own count keeps each owner
        // and ordinal pair distinct, as in parent 0, child 0, parent 1.
        _owner = savedOwner;
        _ordinal = savedOrdinal;
        drawn.matrix = _matrix;
        drawn.alpha = _alpha;
        child._changedSinceDrawn = false;
    }
    // Set on both paths, so a copied subtree can be copied again next frame.
    drawn.list = _list->generation();
    drawn.first = first;
    drawn.count = _list->size() - first;
    _matrix = savedMatrix;
    _alpha = savedAlpha;
}

void Painter::drawTriangles(const BaseTexture* texture, std::span<const Vertex> local, std::span<const int> indices) {
    if (local.empty()) return;
    _scratch.assign(local.begin(), local.end());
    for (Vertex& v : _scratch) {
        Point p = _matrix.transform(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        // Adding 0.5 rounds to nearest: 255 at opacity 0.5 gives 128.
        if (_alpha < 1) v.color.a = static_cast<std::uint8_t>(v.color.a * _alpha + 0.5);
    }
    _list->add(_owner, _ordinal++, texture ? handleFor(*texture) : 0, _scratch, indices);
}

void Painter::drawTextureRegion(const Texture& texture, const Rectangle& pixels, const Rectangle& area, Color tint) {
    if (area.width == 0 || area.height == 0) return;
    float u0 = float(texture.u(pixels.x)), v0 = float(texture.v(pixels.y));
    float u1 = float(texture.u(pixels.right())), v1 = float(texture.v(pixels.bottom()));
    float l = float(area.x), t = float(area.y), r = float(area.right()), b = float(area.bottom());
    const Vertex quad[4] = {{l, t, u0, v0, tint}, {r, t, u1, v0, tint}, {r, b, u1, v1, tint}, {l, b, u0, v1, tint}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture.base().get(), quad, indices);
}

Rectangle Painter::placedContent(const Texture& texture, const Rectangle& area) {
    if (!texture.frame()) return area;
    // Trimmed: the kept pixels cover only part of the untrimmed picture.
    Rectangle content = texture.contentRectangle();
    // With a texture 100 wide, content at x 10 and 50 wide, and an area 200 wide at x 0, the scale
    // is 2 and the result starts at 20, 100 wide. A zero-sized texture gets scale 0, leaving an
    // empty area that drawTextureRegion() skips.
    double sx = texture.width() > 0 ? area.width / texture.width() : 0;
    double sy = texture.height() > 0 ? area.height / texture.height() : 0;
    return {area.x + content.x * sx, area.y + content.y * sy, content.width * sx, content.height * sy};
}

void Painter::drawTexture(const Texture& texture, const Rectangle& area, Color tint) {
    const Rectangle& region = texture.pixelRegion();
    drawTextureRegion(texture, {0, 0, region.width, region.height}, placedContent(texture, area), tint);
}

void Painter::showInBars(const Texture& texture, const Rectangle& area) {
    const Rectangle& pixels = texture.pixelRegion();
    const double u0 = texture.u(0), v0 = texture.v(0);
    const Rectangle drawn = placedContent(texture, area);
    const Point a = _matrix.transform(drawn.x, drawn.y), b = _matrix.transform(drawn.right(), drawn.bottom());
    // A mirroring matrix swaps the corners; min and abs keep the size positive.
    const Rectangle placed{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // The leading 0 is a placeholder that addBars() overwrites with the list's size. The region is
    // an origin and a size, so u from 0.25 to 0.75 is stored as 0.25 and 0.5.
    bars({0, handleFor(*texture.base()), {u0, v0, texture.u(pixels.width) - u0, texture.v(pixels.height) - v0},
          placed, false, {}, 0});
}

void Painter::dimBars(const Texture& texture, const Rectangle& pixels, Color tint) {
    const double u0 = texture.u(pixels.x), v0 = texture.v(pixels.y);
    bars({0, handleFor(*texture.base()), {u0, v0, texture.u(pixels.right()) - u0, texture.v(pixels.bottom()) - v0}, {},
          true, tint, _alpha});
}

void Painter::bars(const DrawList::Bars& bars) {
    _list->addBars(bars);
    // Replaying a list sends only its triangles, so the bars must reach the renderer here.
    bars.sendTo(*_renderer);
}

void Painter::fillRectangle(const Rectangle& area, Color color) {
    if (area.width == 0 || area.height == 0) return;
    float l = float(area.x), t = float(area.y), r = float(area.right()), b = float(area.bottom());
    const Vertex quad[4] = {{l, t, 0, 0, color}, {r, t, 0, 0, color}, {r, b, 0, 0, color}, {l, b, 0, 0, color}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, quad, indices);
}

}  // namespace platform
