/*
 * Places, measures, hit-tests and redraws objects in a tree, and carries events through it, by
 * walking up the parent pointers. Setters that alter the picture go through assign, which marks
 * the object and its ancestors as changed and tells the stage, if there is one. Bounds, sizes and
 * coordinate conversions all rest on getTransformationMatrix, which multiplies the local matrices
 * afresh at each call, so a moved ancestor needs no invalidation. Events reach the target's
 * listeners first, then those of its ancestors.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {

// Shared between the listener list and the snapshots of running dispatches, so an entry erased
// from the list still exists for a snapshot, which reads `removed` to skip it.
struct DisplayObject::ListenerEntry {
    ListenerId id;
    std::string type;
    Listener call;
    bool removed = false;
};

DisplayObject::~DisplayObject() = default;

template <class T>
void DisplayObject::assign(T& field, T value) {
    if (field == value) return;
    field = value;
    setRequiresRedraw();
}

void DisplayObject::setX(double v) { assign(_x, v); }
void DisplayObject::setY(double v) { assign(_y, v); }
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setPivotX(double v) { assign(_pivotX, v); }
void DisplayObject::setPivotY(double v) { assign(_pivotY, v); }
void DisplayObject::setScaleX(double v) { assign(_scaleX, v); }
void DisplayObject::setScaleY(double v) { assign(_scaleY, v); }
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double v) { assign(_rotation, v); }
// Clamped before the comparison in assign: setting 1.5 on an opaque object stores nothing and asks
// for no redraw.
void DisplayObject::setAlpha(double v) { assign(_alpha, std::clamp(v, 0.0, 1.0)); }
void DisplayObject::setVisible(bool v) { assign(_visible, v); }
// Touchability changes nothing on screen.
void DisplayObject::setTouchable(bool v) { _touchable = v; }


double DisplayObject::width() const { return getBounds(_parent).width; }
double DisplayObject::height() const { return getBounds(_parent).height; }

void DisplayObject::setWidth(double value) {
    // Measured at scale 1 so that the new scale does not depend on the old.
    double keep = _scaleX;
    // Written straight to the field, not through setScaleX, so that measuring marks nothing as
    // changed.
    _scaleX = 1;
    double actual = width();
    _scaleX = keep;
    // An object without width, such as an empty container, keeps its scale, as no factor could
    // give it a size. Otherwise, without rotation, one 50 wide at scale 1 gets scale 2 for a value
    // of 100.
    if (actual != 0) setScaleX(value / actual);
}

void DisplayObject::setHeight(double value) {
    double keep = _scaleY;
    _scaleY = 1;
    double actual = height();
    _scaleY = keep;
    if (actual != 0) setScaleY(value / actual);
}

Stage* DisplayObject::stage() const {
    // Only a stage at the root answers asStage with itself; in a tree that is off the stage the
    // root gives nullptr.
    return const_cast<DisplayObject&>(root()).asStage();
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(*this, dispose);
    } else if (dispose) {
        // The parameter hides the method of the same name, hence `this->`.
        this->dispose();
    }
}

Matrix DisplayObject::transformationMatrix() const {
    // translate(position) · rotate · scale · translate(−pivot), folded.
    Matrix m;
    if (_rotation == 0) {
        m = {_scaleX, 0, 0, _scaleY, 0, 0};
    } else {
        double cs = std::cos(_rotation), sn = std::sin(_rotation);
        m = {cs * _scaleX, sn * _scaleX, -sn * _scaleY, cs * _scaleY, 0, 0};
    }
    // Chosen so that the pivot lands exactly on the position. With scale 2, pivot (10, 0) and x
    // 100, tx is 100 − 20 = 80, and the pivot maps to 2 · 10 + 80 = 100.
    m.tx = _x - (m.a * _pivotX + m.c * _pivotY);
    m.ty = _y - (m.b * _pivotX + m.d * _pivotY);
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // Up to an ancestor (the common case: bounds in the parent, the stage)
    // needs no inverse.
    Matrix toTop;
    for (const DisplayObject* o = this; o; o = o->_parent) {
        if (o == targetSpace) return toTop;
        // Each parent's matrix goes on the left, so it applies after those of the objects below
        // it.
        toTop = o->transformationMatrix() * toTop;
    }
    if (!targetSpace) return toTop;
    Matrix targetToTop;
    for (const DisplayObject* t = targetSpace; t; t = t->_parent) targetToTop = t->transformationMatrix() * targetToTop;
    // The target is no ancestor, so both paths run to the top, the root's own matrix included: up
    // from this object, then back down into the target through the inverse.
    return targetToTop.inverted() * toTop;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(getTransformationMatrix(targetSpace));
}

Point DisplayObject::localToGlobal(const Point& local) const { return getTransformationMatrix(nullptr).transform(local); }

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!_visible || !_touchable) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

DisplayObject::ListenerId DisplayObject::addEventListener(std::string_view type, Listener listener) {
    // Ids count up from 1 and are not reused within an object, so 0 can stand for no listener.
    ListenerId id = _nextListenerId++;
    _listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{id, std::string(type), std::move(listener)}));
    return id;
}

void DisplayObject::removeEventListener(ListenerId id) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [id](const auto& e) { return e->id == id; });
    if (it == _listeners.end()) return;
    (*it)->removed = true;
    // Erasing alone would not stop a dispatch under way, whose snapshot still holds the entry; the
    // mark set before it does.
    _listeners.erase(it);
}

void DisplayObject::removeEventListeners(std::string_view type) {
    std::erase_if(_listeners, [type](const auto& e) {
        if (e->type != type) return false;
        e->removed = true;
        return true;
    });
}

void DisplayObject::removeEventListeners() {
    for (auto& e : _listeners) e->removed = true;
    _listeners.clear();
}

bool DisplayObject::hasEventListener(std::string_view type) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [type](const auto& e) { return e->type == type; });
}

void DisplayObject::invokeListeners(Event& event) {
    if (_listeners.empty()) return;
    // A snapshot: listeners added meanwhile wait for the next event, and
    // removed ones are skipped.
    std::vector<std::shared_ptr<ListenerEntry>> now;
    for (const auto& e : _listeners) {
        if (e->type == event.type()) now.push_back(e);
    }
    event._currentTarget = this;
    for (const auto& e : now) {
        if (e->removed) continue;
        e->call(event);
        // Skips this object's remaining listeners; dispatchEvent decides with `_stopped` whether
        // the ancestors get the event.
        if (event._stoppedNow) break;
    }
}

void DisplayObject::dispatchEvent(Event& event) {
    event._target = this;
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event._stopped = event._stoppedNow = false;
    // Holds this object until the dispatch ends, since a listener may drop its last other owner.
    auto self = weak_from_this().lock();
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is fixed when the event starts and kept alive, even if a
    // listener takes the tree apart.
    std::vector<DisplayObject*> chain;
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (DisplayObject* o = _parent; o; o = o->_parent) {
        chain.push_back(o);
        if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
    }
    invokeListeners(event);
    for (DisplayObject* o : chain) {
        // Tested between objects only, so `_stopped` alone lets the current object's other
        // listeners finish.
        if (event._stopped) break;
        o->invokeListeners(event);
    }
}

void DisplayObject::dispatchEventWith(std::string_view type, bool bubbles) {
    Event event(type, bubbles);
    dispatchEvent(event);
}

void DisplayObject::dispose() {
    // Also marks the entries as removed, so disposing an object from one of its own listeners
    // keeps the later ones from running.
    removeEventListeners();
    _disposed = true;
}

void DisplayObject::setRequiresRedraw() {
    // All the way up: an ancestor drawn again since this was marked (while
    // this was hidden, say) is unmarked above a marked object.
    for (DisplayObject* o = this; o; o = o->_parent) o->_changedSinceDrawn = true;
    // Off the stage only the marks are left, for the painter to find once the object is drawn.
    if (Stage* s = stage()) s->markChanged();
}

}  // namespace platform
