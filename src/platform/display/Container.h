#pragma once
// A display object that holds others, drawn in child order: index 0 first,
// at the bottom, the last child on top. Its bounds are the union of its
// children's, hidden ones included; it is never hit itself, only through
// its children.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    // Appends the child on top. A child of another container leaves that one
    // first; a child already here moves to the top. Throws
    // std::invalid_argument for a null child, the container itself or one
    // of its ancestors.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    // Inserts the child at index (0 to count); the children from that index
    // on move one place up. Throws std::out_of_range for any other index.
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child (kept alive for the caller), or nullptr if
    // it was not a child here.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child, bool dispose = false);
    // Throws std::out_of_range for an index outside the children.
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes the children from `begin` up to and including `end` (-1: the
    // last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for an index outside the children.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // The first child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // -1 when it is not a child here.
    int getChildIndex(const DisplayObject& child) const;
    // Moves a child to index (0 to count − 1); those in between shift by one.
    // Throws std::invalid_argument for a non-child, std::out_of_range for an
    // index outside the children.
    void setChildIndex(const DisplayObject& child, int index);
    // Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;
    std::span<const std::shared_ptr<DisplayObject>> children() const { return _children; }

    DisplayObject* hitTest(const Point& local) override;
    void render(Painter& painter) const override;
    void dispose() override;

protected:
    Rectangle boundsIn(const Matrix& toTarget) const override;

private:
    // Sends ADDED_TO_STAGE or REMOVED_FROM_STAGE to every object of the
    // subtree that has not had it for this stay.
    static void broadcastStageEvent(DisplayObject& root, std::string_view type);
    static void collect(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out);

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

}  // namespace platform
