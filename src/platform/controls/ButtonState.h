#pragma once

namespace platform {

// Up: at rest. Down: pressed. Hover: a pointer over it without pressing
// (touch screens never hover). Disabled: takes no taps.
enum class ButtonState { Up, Down, Hover, Disabled };

}  // namespace platform
