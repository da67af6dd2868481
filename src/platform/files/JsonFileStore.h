#pragma once
// One named store as a JSON object in <dir>/<name>.json.
//
// Crash safety: every write goes to a temporary file in the same folder, is
// flushed to the disk, and is renamed over the old file, so a process killed
// at any instant leaves either the old or the new complete file.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFileStore {
public:
    JsonFileStore(std::filesystem::path dir, std::string name);

    // The stored object. A missing file gives an empty object. A file that is
    // not a JSON object is moved aside to <name>.json.corrupt-<timestamp>
    // (never deleted, never overwritten) and an empty object is returned.
    nlohmann::json load();

    // Writes the whole object; answers the reason when it could not.
    std::optional<std::string> write(const nlohmann::json& object);

    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _file;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool _writeBlocked = false;
};

}  // namespace platform
