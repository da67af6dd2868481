#pragma once
// A finger put down on a display object and lifted over it: the object's
// own touch handling decides what follows, as on the stage.

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace test {

inline void touch(platform::DisplayObject& object, platform::TouchPhase phase) {
    platform::TouchEvent event(platform::Touch{1, phase, 0, 0}, &object);
    object.dispatchEvent(event);
}

inline void tap(platform::DisplayObject& object) {
    touch(object, platform::TouchPhase::Began);
    touch(object, platform::TouchPhase::Ended);
}

}  // namespace test
