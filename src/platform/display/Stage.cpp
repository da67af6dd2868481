#include "platform/display/Stage.h"

#include "platform/display/TouchEvent.h"

#include <cmath>

namespace platform {

namespace {

// At most this many areas a frame; more are merged into their neighbours.
constexpr size_t MAX_AREAS = 4;
// Areas covering more than this share of the stage make a whole frame.
constexpr double WHOLE_FRAME_SHARE = 0.5;

double area(const Rectangle& r) { return r.width * r.height; }

bool near(const Rectangle& a, const Rectangle& b, double gap) {
    return a.x <= b.right() + gap && b.x <= a.right() + gap && a.y <= b.bottom() + gap && b.y <= a.bottom() + gap;
}

// Whole units, one more on each side: edges drawn with filtering or
// rounding touch the pixel beyond.
Rectangle outward(const Rectangle& r) {
    double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
    return {l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t};
}

// Overlapping or touching areas become one; then the pair whose union adds
// the least is merged until few remain.
std::vector<Rectangle> merged(std::vector<Rectangle> areas) {
    for (Rectangle& r : areas) r = outward(r);
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < areas.size() && !again; ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (near(areas[i], areas[j], 0)) {
                    areas[i] = areas[i].united(areas[j]);
                    areas.erase(areas.begin() + long(j));
                    again = true;
                    break;
                }
            }
        }
    }
    while (areas.size() > MAX_AREAS) {
        size_t bi = 0, bj = 1;
        double best = -1;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                double added = area(areas[i].united(areas[j])) - area(areas[i]) - area(areas[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        }
        areas[bi] = areas[bi].united(areas[bj]);
        areas.erase(areas.begin() + long(bj));
    }
    return areas;
}

}  // namespace

Stage::Stage(int width, int height, Color color) : _width(width), _height(height), _color(color) {}

void Stage::setSize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _lastRenderer = nullptr;  // the next frame is whole
    markChanged();
    dispatchEventWith(Event::RESIZE);
}

void Stage::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    _lastRenderer = nullptr;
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
    std::swap(_draws, _lastDraws);
    _draws.clear();
    _painter.begin(renderer, _draws, &_lastDraws);
    Container::render(_painter);
    _changed = false;

    const Rectangle whole{0, 0, double(renderer.width()), double(renderer.height())};
    _redrawn.clear();
    if (renderer.keepsLastFrame() && _lastRenderer == &renderer) {
        _redrawn = merged(_draws.changedAreas(_lastDraws));
        double total = 0;
        for (const Rectangle& r : _redrawn) total += area(r);
        if (total <= WHOLE_FRAME_SHARE * area(whole)) {
            for (const Rectangle& r : _redrawn) {
                renderer.beginFrame(_color, r);
                _draws.replay(renderer, r);
                renderer.endFrame();
            }
            return;
        }
    }
    _lastRenderer = &renderer;
    _redrawn.assign(1, whole);
    renderer.beginFrame(_color);
    _draws.replay(renderer);
    renderer.endFrame();
}

}  // namespace platform
