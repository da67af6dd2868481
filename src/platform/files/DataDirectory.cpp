/*
 * Works out the data folder anew on each call of path, from the override, then the environment,
 * then the per-user default. Nothing is cached, so a later set changes what path returns next but
 * not paths already handed out.
 */
#include "platform/files/DataDirectory.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform {

static std::optional<std::filesystem::path>& overridden() {
    // Built on first use, so set works even during static initialisation.
    static std::optional<std::filesystem::path> dir;
    return dir;
}

void DataDirectory::set(std::filesystem::path dir) { overridden() = std::move(dir); }

std::filesystem::path DataDirectory::platformDefault() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "mahjong";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "mahjong";
    }
    // With neither variable, the folder depends on the working directory at the time of the call.
    return std::filesystem::current_path() / "mahjong-data";
}

std::filesystem::path DataDirectory::path() {
    std::filesystem::path dir;
    if (overridden()) {
        dir = *overridden();
    } else if (const char* env = std::getenv("MAHJONG_DATA_DIR"); env && *env) {
        dir = env;
    } else {
        dir = platformDefault();
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // a failure shows up at the first write
    return dir;
}

}  // namespace platform
