/*
 * Follows one touch id from Began to Ended or Cancelled and reports each phase as a step; other
 * touches get an empty result.
 */
#include "platform/display/PressTracking.h"

namespace platform {

PressTracking::Result PressTracking::onTouch(const TouchEvent& touch, const DisplayObject& button) {
    const std::int64_t id = touch.touch().id;
    if (touch.phase() == TouchPhase::Began) {
        if (_tracking) return {};
        _tracking = true;
        _touchId = id;
        return {Step::Pressed, true};
    }
    // Leaving the button does not end the press: Moved then reports over as false, and the finger
    // may come back.
    if (!_tracking || id != _touchId) return {};
    switch (touch.phase()) {
        case TouchPhase::Moved:
            return {Step::Moved, touch.isOver(button)};
        case TouchPhase::Ended:
            _tracking = false;
            return {Step::Released, touch.isOver(button)};
        case TouchPhase::Cancelled:
            _tracking = false;
            return {Step::Cancelled, false};
        case TouchPhase::Began:
            break;
    }
    return {};
}

}  // namespace platform
