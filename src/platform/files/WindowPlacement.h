#pragma once
// Where the desktop window stood and how large it was when the game last
// ended, so that the next start opens it there: the windowed position and
// size in screen coordinates, and whether it was full screen (the windowed
// geometry is then the one it returns to).

namespace platform {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace platform
