#pragma once
// A touch as the event loop delivers it: already in stage coordinates.

#include <cstdint>

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    std::int64_t id = 0;  // finger id; the mouse is one touch of its own
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;   // stage coordinates
};

}  // namespace platform
