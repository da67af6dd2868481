#pragma once
// A touch as the event loop delivers it: already in stage coordinates.

#include <cstdint>

namespace platform {

// Cancelled: the touch is over without a release, because the window lost
// it (focus lost, minimised, a call on a phone); nothing may take it as a tap.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    std::int64_t id = 0;  // finger id; the mouse is one touch of its own
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;   // stage coordinates
};

}  // namespace platform
