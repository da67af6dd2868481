#pragma once
// One named store as a JSON object in <dir>/<name>.json.
//
// Crash safety: every write goes to a temporary file in the same folder, is
// flushed to the disk, and is renamed over the old file, so a process killed
// at any instant leaves either the old or the new complete file.
//
// One writer per folder: load() takes an advisory lock on <dir>/<name>.lock
// for as long as the store lives. A second process on the same folder reads
// the file but never writes it (each would otherwise save its whole store
// over the other's records) and never removes the first one's temporary
// files; it is told why, once, through the log.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFileStore {
public:
    // A real store is a few kilobytes, nested three deep.
    static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;

    JsonFileStore(std::filesystem::path dir, std::string name);
    ~JsonFileStore();
    JsonFileStore(const JsonFileStore&) = delete;
    JsonFileStore& operator=(const JsonFileStore&) = delete;

    // The stored object; an empty one when the file is missing or cannot be
    // used. A damaged file (not a JSON object, nested deeper than MAX_DEPTH,
    // larger than MAX_FILE_BYTES) is moved aside to
    // <name>.json.corrupt-<timestamp> (never deleted, never overwritten).
    // A file that cannot be read (permissions, not a regular file, a read
    // error) is left where it is and the store is not written. Either way
    // the log says why, once.
    nlohmann::json load();

    // Writes the whole object; answers the reason when it could not. A file
    // that already holds exactly this object's text is left as it is.
    std::optional<std::string> write(const nlohmann::json& object);

    // Why this store is never written (another process holds the folder,
    // the file cannot be read, a damaged file could not be moved aside);
    // none while writes are attempted.
    const std::optional<std::string>& readOnlyReason() const { return _readOnly; }

    const std::filesystem::path& file() const { return _file; }

private:
    bool lock();
    void removeStaleTemporaries();
    struct Contents {
        enum Kind { Missing, Read, TooLarge, Unreadable };
        Contents(Kind k, std::string t = {}) : kind(k), text(std::move(t)) {}
        Kind kind;
        std::string text;  // the file's bytes, or why it could not be read
    };
    Contents readBounded() const;
    void setReadOnly(std::string reason);
    void moveAside(const std::string& why);

    std::filesystem::path _dir;
    std::filesystem::path _file;
    std::optional<std::string> _readOnly;
    int _lockFd = -1;
};

}  // namespace platform
