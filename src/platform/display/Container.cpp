/*
 * Keeps an ordered list of shared children, drawn from first to last and hit-tested from last to
 * first. Additions go through addChildAt and removals through removeChildAt, so the list, the
 * parent pointers and the events stay in step: an addition links the child and then announces it,
 * a removal announces it and then unlinks it. Listeners may change the tree in between, so
 * positions and parents are looked at again after events. Bounds and hit tests recurse through the
 * children's matrices.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Painter.h"

namespace platform {

Container::~Container() {
    // Children can outlive the container through other shared pointers, and their raw parent
    // pointer would then dangle.
    for (auto& c : _children) c->_parent = nullptr;
}

DisplayObject& Container::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject& Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("Cannot add a null child");
    // Walks up from this container to the root; meeting the child on the way means that adding it
    // would close a loop, and walks along the parents would never end.
    for (const DisplayObject* o = this; o; o = o->_parent) {
        if (o == child.get()) throw std::invalid_argument("A container cannot be added to itself or its own descendant");
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("Invalid child index");
    if (child->_parent == this) {
        // The end position is valid for an insertion but not for a move, so with three children an
        // index of 3 becomes 2. Such a move sends no events.
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return *child;
    }
    if (child->_parent) child->removeFromParent();
    // Listeners of the removal may have changed this container too.
    index = std::min(index, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    setRequiresRedraw();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // Asked only after ADDED has gone out, as a listener of it may have taken this container off
    // the stage.
    if (stage()) broadcastStageEvent(*child, Event::ADDED_TO_STAGE);
    return *child;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
    // This copy keeps the child alive through its listeners and the erase. The events go out while
    // it is still linked, so that REMOVED can bubble up through this container.
    std::shared_ptr<DisplayObject> child = _children[index];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) broadcastStageEvent(*child, Event::REMOVED_FROM_STAGE);
    setRequiresRedraw();
    // Listeners may have moved it already.
    if (child->_parent == this) {
        _children.erase(std::find(_children.begin(), _children.end(), child));
        child->_parent = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void Container::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Removes at begin each time because the later children move down: for 1 to 3, index 1 is
    // removed three times. The second condition stops the loop if listeners have removed more.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

const std::shared_ptr<DisplayObject>& Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
    return _children[index];
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("The object is not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
    if (old == index) return;
    std::shared_ptr<DisplayObject> keep = _children[old];
    _children.erase(_children.begin() + old);
    // The index counts positions after the erase: moving A to 2 in A, B, C, D gives B, C, A, D.
    _children.insert(_children.begin() + index, std::move(keep));
    setRequiresRedraw();
}

bool Container::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->_parent) {
        if (o == this) return true;
    }
    return false;
}

Rectangle Container::boundsIn(const Matrix& toTarget) const {
    if (_children.empty()) {
        Point p = toTarget.transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    // The union starts from the first child, not from an empty rectangle, which would pull the
    // container's origin into the bounds.
    Rectangle r = _children.front()->boundsIn(toTarget * _children.front()->transformationMatrix());
    for (size_t i = 1; i < _children.size(); ++i) {
        r = r.united(_children[i]->boundsIn(toTarget * _children[i]->transformationMatrix()));
    }
    return r;
}

DisplayObject* Container::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible() || !child.touchable()) continue;
        // The child's matrix maps its space to this one, so the point takes the inverse: for a
        // child moved to x = 10, 14 becomes 4.
        Point inChild = child.transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = child.hitTest(inChild)) return hit;
    }
    return nullptr;
}

void Container::render(Painter& painter) const {
    for (const auto& c : _children) painter.renderChild(*c);
}

void Container::dispose() {
    for (auto& c : _children) c->dispose();
    DisplayObject::dispose();
}

// Lists the descendants, each parent before its children, but not the object itself; the caller
// adds that.
void Container::collect(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (auto* c = dynamic_cast<Container*>(&object)) {
        for (const auto& child : c->_children) {
            out.push_back(child);
            collect(*child, out);
        }
    }
}

void Container::broadcastStageEvent(DisplayObject& root, std::string_view type) {
    // Gathered first: listeners may build or tear down parts of the subtree
    // while the event goes round. The per-object flag makes sure each object
    // hears of each arrival and departure exactly once.
    std::vector<std::shared_ptr<DisplayObject>> all;
    if (auto self = root.weak_from_this().lock()) all.push_back(std::move(self));
    collect(root, all);
    bool arriving = type == Event::ADDED_TO_STAGE;
    for (const auto& o : all) {
        // An arrival skips objects already told or taken off the stage by an earlier listener; a
        // departure skips those that never heard of an arrival. The flag changes before the
        // dispatch, so a nested broadcast does not repeat the event.
        if (arriving ? (o->_onStageNotified || !o->stage()) : !o->_onStageNotified) continue;
        o->_onStageNotified = arriving;
        Event e(type);
        o->dispatchEvent(e);
    }
}

}  // namespace platform
