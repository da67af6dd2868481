#pragma once
// The base of everything on screen: position, pivot, scale, rotation,
// opacity, visibility, touchability and a name; bounds in any object's
// coordinates; hit testing; events with bubbling; disposal.
//
// Ownership: display objects are held by std::shared_ptr. Parents own their
// children, but so do others that keep live objects between uses: the UI
// kit's registry of named objects keeps popups it takes off the screen and
// puts back later, controllers keep the tiles they move around. The stage
// only watches the object a finger is on (a weak pointer): one taken off and
// dropped while the finger moves gets no further phases. A child knows its
// parent by a plain pointer, which the parent clears when it lets go.
// Listeners that capture their own object should capture a plain pointer
// or a weak_ptr, or the object keeps itself alive; dispose() drops every
// listener, which also breaks such cycles.
//
// Create objects with std::make_shared.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class Container;
class Painter;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = std::uint64_t;

    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Position of the pivot point in the parent's coordinates.
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    // The point, in the object's own coordinates, that position, scale and
    // rotation refer to.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double v);
    void setPivotY(double v);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    // Radians, clockwise on screen.
    double rotation() const { return _rotation; }
    void setRotation(double radians);
    // 0 (transparent) to 1, multiplied down the tree. A transparent object
    // is still hit by touches.
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    // An invisible object is neither drawn nor touched, but counts in its
    // parent's bounds.
    bool visible() const { return _visible; }
    void setVisible(bool v);
    // An object that is not touchable, and everything inside it, lets
    // touches through to what lies beneath.
    bool touchable() const { return _touchable; }
    void setTouchable(bool v);
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The size of the bounds in the parent's coordinates. Setting it scales
    // the object so that its bounds take that size; objects with a size of
    // their own (text fields, nine-slice and tiled images) resize instead.
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    Container* parent() const { return _parent; }
    // The stage whose tree holds the object, or nullptr.
    Stage* stage() const;
    // The topmost ancestor (the object itself without a parent).
    const DisplayObject& root() const;
    void removeFromParent(bool dispose = false);

    // From the object's coordinates to its parent's.
    Matrix transformationMatrix() const;
    // From the object's coordinates to targetSpace's. nullptr means global
    // coordinates: those the root is placed in, which for an object on the
    // stage are the stage's.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in targetSpace (nullptr: global coordinates).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object that a touch at `local` (own coordinates) lands on: this,
    // a descendant, or nullptr. Invisible and untouchable objects are never
    // hit; neither is anything inside them.
    virtual DisplayObject* hitTest(const Point& local);

    // Draws the object through the painter, whose matrix and alpha already
    // hold the object's own transform and opacity.
    virtual void render(Painter& painter) const = 0;

    ListenerId addEventListener(std::string_view type, Listener listener);
    void removeEventListener(ListenerId id);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;
    // Sends the event to this object and, if it bubbles, up the parents.
    // Listeners may change the tree or their own registration meanwhile.
    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false);

    // Drops every listener and releases what the object holds; a container
    // disposes its children too. The object stays where it is in the tree.
    virtual void dispose();
    bool disposed() const { return _disposed; }

    // Tells the stage that something visible changed, so it draws the next
    // frame. Setters call it; subclasses call it when their look changes.
    // It also marks the object and its ancestors as drawn differently now,
    // on the stage or off it: the painter records their draws again, and
    // copies those of unmarked subtrees from the frame before.
    void setRequiresRedraw();

protected:
    DisplayObject() = default;
    // The object's own rectangle in its own coordinates; leaves override it.
    virtual Rectangle localBounds() const { return {}; }
    // The bounds under `toTarget` (own coordinates to the target's);
    // containers gather their children's.
    virtual Rectangle boundsIn(const Matrix& toTarget) const { return toTarget.transform(localBounds()); }
    // The root of a stage's tree answers itself.
    virtual Stage* asStage() { return nullptr; }
    // Runs this object's listeners for the event, as its current target.
    void invokeListeners(Event& event);

private:
    friend class Container;
    friend class Painter;
    struct ListenerEntry;
    // Where the object's subtree was drawn last: the draws [first, first +
    // count) of the list of that generation, under that matrix and opacity.
    struct DrawRecord {
        std::uint64_t list = 0;  // the list's generation; 0: never drawn
        int first = 0, count = 0;
        Matrix matrix;
        double alpha = 1;
    };
    mutable DrawRecord _drawn;
    // Something in the subtree changed since its draws were recorded.
    mutable bool _changedSinceDrawn = true;
    // Sets a property, and asks for a redraw only if it really changed.
    template <class T>
    void assign(T& field, T value);

    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0;
    double _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true, _touchable = true, _disposed = false;
    // Whether ADDED_TO_STAGE was sent for the current stay on the stage.
    bool _onStageNotified = false;
    std::string _name;
    Container* _parent = nullptr;
    std::vector<std::shared_ptr<ListenerEntry>> _listeners;
    ListenerId _nextListenerId = 1;
};

}  // namespace platform
