#pragma once
// The window's placement between starts, in a small JSON file of its own
// beside the game's store: it belongs to the desktop program, not to the
// game, whose store keeps only what the game itself means.
//
//   {"x": 120, "y": 80, "width": 1152, "height": 864, "fullScreen": false}
//
// A missing, unreadable or damaged file, or one with a size below the
// smallest window, reads as none and the window opens at its first size.
// Writing replaces the file through a temporary one, so a crash leaves the
// old placement or the new, never half of one.

#include <filesystem>
#include <optional>

#include "platform/files/WindowPlacement.h"

namespace platform {

class WindowPlacementFile {
public:
    static constexpr const char* FILE_NAME = "window.json";
    static constexpr int MIN_WIDTH = 320, MIN_HEIGHT = 240;

    explicit WindowPlacementFile(std::filesystem::path dir) : _file(std::move(dir) / FILE_NAME) {}

    std::optional<WindowPlacement> read() const;
    // False when the file could not be written; the placement is then lost,
    // nothing else.
    bool write(const WindowPlacement& placement) const;

    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace platform
