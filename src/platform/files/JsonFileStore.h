#pragma once
// One named store as a JSON object in <dir>/<name>.json.
//
// Crash safety: every write goes to a new temporary file of its own in the
// same folder (created exclusively under an unpredictable name, so that
// nothing planted there is followed or overwritten), is flushed to the disk,
// and is renamed over the old file, so a process killed at any instant
// leaves either the old or the new complete file.
//
// One writer per folder: load() takes an advisory lock on <dir>/<name>.lock
// for as long as the store lives, and every write first checks that the
// lock file at that path is still the one locked (it may have been deleted,
// or the folder deleted and made again). A lock that cannot be taken means
// no write: another process holding it makes this store read-only for good
// (each would otherwise save its whole store over the other's records), any
// other failure fails each write until the lock can be taken. A store that
// finds its folder's file written by someone else after it lost its lock
// stops writing. A second process never removes the first one's temporary
// files.
//
// What is written is what load() accepts: a store whose text would pass
// MAX_FILE_BYTES is not written.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFileStore {
public:
    // A real store is a few kilobytes, nested three deep; a bound far above
    // that keeps every save (serialising the whole store) short.
    static constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;
    static constexpr int MAX_DEPTH = 64;
    // Damaged files kept aside, the newest ones.
    static constexpr std::size_t KEPT_ASIDE = 5;

    // Why the store was not written: a short reason the player can be told,
    // and the whole story for the log.
    struct Failure {
        std::string reason;
        std::string detail;
    };

    // Milliseconds since the epoch, which name the damaged files kept aside.
    using Clock = std::function<long long()>;
    static long long systemClock();

    JsonFileStore(std::filesystem::path dir, std::string name, Clock clock = systemClock);
    ~JsonFileStore();
    JsonFileStore(const JsonFileStore&) = delete;
    JsonFileStore& operator=(const JsonFileStore&) = delete;

    // The stored object; an empty one when the file is missing or cannot be
    // used. A damaged file (not a JSON object, nested deeper than MAX_DEPTH,
    // larger than MAX_FILE_BYTES) is moved aside to
    // <name>.json.corrupt-<timestamp>[-<n>] (a name nothing has, never
    // overwritten; only the KEPT_ASIDE newest are kept, the log names those
    // removed). A file that cannot be read (permissions, not a regular
    // file, a read error) is left where it is and the store is not written.
    // Either way the log says why, once.
    nlohmann::json load();

    // Writes the whole store, the JSON text of an object (ValueJson's
    // mapToText); answers why when it could not. A text longer than
    // MAX_FILE_BYTES is refused; the text last written, to a file nobody
    // has replaced since, is not written again.
    std::optional<Failure> write(const std::string& text);

    // Why this store is never written (another process holds the folder,
    // the file cannot be read, a damaged file could not be moved aside, the
    // folder was taken over); none while writes are attempted.
    const std::optional<Failure>& readOnly() const { return _readOnly; }

    const std::filesystem::path& file() const { return _file; }

private:
    // Inode and version of a file, to tell whether it is still the one this
    // store read, wrote or locked.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> identityOf(const std::filesystem::path& path, bool withVersion);
    static Identity versionOf(const struct stat& info);

    std::optional<Failure> lock();
    std::optional<Failure> keepLock();
    void removeStaleTemporaries();
    struct Contents {
        enum Kind { Missing, Read, TooLarge, Unreadable };
        Contents(Kind k, std::string t = {}) : kind(k), text(std::move(t)) {}
        Kind kind;
        std::string text;  // the file's bytes, or why it could not be read
        std::optional<Identity> identity;
    };
    Contents readBounded() const;
    void setReadOnly(Failure failure);
    // A damaged file kept aside: the milliseconds and number in its name.
    struct Aside {
        std::pair<long long, long long> order;
        std::filesystem::path path;
    };
    std::vector<Aside> asideFiles() const;  // newest first
    void moveAside(const std::string& why);
    void pruneAside(const std::vector<Aside>& newestFirst);
    std::optional<Failure> replaceFile(const std::string& text);

    std::filesystem::path _dir;
    std::filesystem::path _file;
    std::filesystem::path _lockFile;
    Clock _clock;
    std::optional<Failure> _readOnly;
    int _lockFd = -1;
    // What the file holds as far as this store knows: its text and identity
    // when this store last read or wrote it.
    std::optional<std::string> _written;
    std::optional<Identity> _writtenIdentity;
};

}  // namespace platform
