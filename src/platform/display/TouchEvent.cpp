#include "platform/display/TouchEvent.h"

#include "platform/display/Container.h"

namespace platform {

Point TouchEvent::getLocation(const DisplayObject& space) const { return space.globalToLocal(globalLocation()); }

bool TouchEvent::isOver(const DisplayObject& object) const {
    if (!_under) return false;
    if (_under == &object) return true;
    auto* container = dynamic_cast<const Container*>(&object);
    return container && container->contains(*_under);
}

}  // namespace platform
