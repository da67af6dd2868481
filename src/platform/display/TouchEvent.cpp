/*
 * Relates a touch to a display object, walking up the parents from the object hit; with nothing
 * hit, it is over nothing.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/Container.h"

namespace platform {

Point TouchEvent::getLocation(const DisplayObject& space) const { return space.globalToLocal(globalLocation()); }

bool TouchEvent::isOver(const DisplayObject& object) const {
    for (const DisplayObject* o = _under; o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

}  // namespace platform
