#pragma once
// Where the game keeps its stores. Chosen once at start-up: the --data-dir
// option, else $MAHJONG_DATA_DIR, else the platform's per-user data folder.

#include <filesystem>
#include <string>

namespace platform {

class DataDirectory {
public:
    // The folder in use; created on first use.
    static std::filesystem::path path();
    // Overrides the folder (command line, tests, a mobile entry's preference path).
    static void set(std::filesystem::path dir);
    // The default without any override: $XDG_DATA_HOME/mahjong, or
    // ~/.local/share/mahjong.
    static std::filesystem::path platformDefault();
};

}  // namespace platform
