/*
 * Routes touches, runs the frame clock and tracks whether a new frame is needed. A touch picks its
 * target at Began; the target is held weakly under the touch id, and later phases go to it until
 * Ended or Cancelled removes the entry.
 */
#include "platform/display/Stage.h"

#include "platform/display/TouchEvent.h"

namespace platform {

Stage::Stage(int width, int height, Color color) : _width(width), _height(height), _color(color) {}

void Stage::setSize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    markChanged();
    dispatchEventWith(Event::RESIZE);
}

void Stage::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    markChanged();
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = Container::hitTest(local)) return hit;
    return this;
}

void Stage::touch(const Touch& t) {
    Point at{t.x, t.y};
    DisplayObject* under = hitTest(at);
    // The event carries only a raw pointer to this object, so the lock keeps it alive while
    // handlers run, even if they remove it.
    std::shared_ptr<DisplayObject> keepUnder = under ? under->weak_from_this().lock() : nullptr;
    std::shared_ptr<DisplayObject> target;
    if (t.phase == TouchPhase::Began) {
        if (!under) return;
        _touchTargets[t.id] = under->weak_from_this();
        target = keepUnder;
        // Empty when no shared_ptr owns the object, as for a stage not made by std::make_shared.
        if (!target) return;
    } else {
        auto it = _touchTargets.find(t.id);
        // A move or release of a touch that began before the stage saw it.
        if (it == _touchTargets.end()) return;
        target = it->second.lock();
        // Before the check below, so that a finished touch leaves no entry even when its target is
        // gone.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) _touchTargets.erase(it);
        // What the touch began on has gone away or left the stage meanwhile.
        if (!target || target->stage() != this) return;
    }
    TouchEvent event(t, under);
    target->dispatchEvent(event);
}

// 16 ms become 0.016 s.
void Stage::advanceTime(double elapsedMs) { _juggler.advanceTime(elapsedMs / 1000.0); }

bool Stage::needsRedraw() const { return _changed || _juggler.isAnimating(); }

void Stage::render(Renderer& renderer) {
    _painter.begin(renderer);
    renderer.beginFrame(_color);
    Container::render(_painter);
    renderer.endFrame();
    _changed = false;
}

}  // namespace platform
