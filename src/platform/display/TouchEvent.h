#pragma once
// A touch delivered to the display object under the finger where the touch
// began. Later phases of the same touch go to that same object wherever the
// finger moves, so a control can tell a release over it from one elsewhere.

#include "platform/display/Event.h"
#include "platform/geom/Point.h"
#include "platform/input/Touch.h"

namespace platform {

class TouchEvent : public Event {
public:
    // `under` is what the stage hit-tests at the touch's point now.
    TouchEvent(const Touch& touch, DisplayObject* under) : Event(TOUCH, true), _touch(touch), _under(under) {}

    const Touch& touch() const { return _touch; }
    TouchPhase phase() const { return _touch.phase; }
    Point globalLocation() const { return {_touch.x, _touch.y}; }
    // The touch's point in `space`'s own coordinates.
    Point getLocation(const DisplayObject& space) const;
    // Whether the finger is over `object` or one of its descendants now.
    bool isOver(const DisplayObject& object) const;
    DisplayObject* objectUnderTouch() const { return _under; }

private:
    Touch _touch;
    DisplayObject* _under;
};

}  // namespace platform
