#pragma once
// What one finger does to a button, from the touch that begins on it to the
// one that ends or is cancelled: the button follows one touch at a time and
// ignores other fingers meanwhile. Button and ToggleButton share it.

#include <cstdint>

#include "platform/display/TouchEvent.h"

namespace platform {

class PressTracking {
public:
    enum class Step {
        None,       // not the tracked touch, or nothing to do
        Pressed,    // the tracked touch began
        Moved,      // it moved; `over` says whether it is over the button
        Released,   // it ended; `over` says whether over the button
        Cancelled,  // it is over without a release: no tap
    };
    struct Result {
        Step step = Step::None;
        bool over = false;
    };

    Result onTouch(const TouchEvent& touch, const DisplayObject& button);
    // Forgets the tracked touch (a button disabled mid-press).
    void reset() { _tracking = false; }
    bool tracking() const { return _tracking; }

private:
    bool _tracking = false;
    std::int64_t _touchId = -1;
};

}  // namespace platform
