#include "platform/files/JsonFileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

namespace {

// `error` is errno as it was right after the failing call: building the
// message allocates, which may change errno.
std::string errnoText(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// What the player is told for a failed file operation.
std::string reasonFor(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "the disk is full";
        case EROFS:
        case EACCES:
        case EPERM:
            return "the data folder is read-only";
        default:
            return "the data folder cannot be written";
    }
}

JsonFileStore::Failure failure(const std::string& what, int error) {
    return {reasonFor(error), errnoText(what, error)};
}

const char* const ANOTHER_INSTANCE = "another copy of the game is open";

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    // Closes now; errno tells why when it answers false.
    bool close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// A name nobody can guess, so that nothing can be planted there beforehand.
std::string unpredictableSuffix() {
    static std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), static_cast<unsigned>(::getpid())};
        return std::mt19937_64(seed);
    }();
    static constexpr char HEX[] = "0123456789abcdef";
    std::string suffix = std::to_string(::getpid()) + "-";
    for (std::uint64_t bits = random(), i = 0; i < 16; ++i, bits >>= 4) suffix += HEX[bits & 0xF];
    return suffix;
}

// The order of a damaged file's name after "corrupt-": its milliseconds, then
// the number added when those were taken; none for a name not made here.
std::optional<std::pair<long long, long long>> asideOrder(std::string_view tail) {
    long long ms = 0, n = 0;
    auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), ms);
    if (error != std::errc() || end == tail.data()) return std::nullopt;
    if (end == tail.data() + tail.size()) return std::pair{ms, n};
    if (*end != '-') return std::nullopt;
    auto [end2, error2] = std::from_chars(end + 1, tail.data() + tail.size(), n);
    if (error2 != std::errc() || end2 != tail.data() + tail.size()) return std::nullopt;
    return std::pair{ms, n};
}

}  // namespace

long long JsonFileStore::systemClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

JsonFileStore::JsonFileStore(std::filesystem::path dir, std::string name, Clock clock)
    : _dir(std::move(dir)),
      _file(_dir / (name + ".json")),
      _lockFile(_dir / (name + ".lock")),
      _clock(std::move(clock)) {}

JsonFileStore::~JsonFileStore() {
    if (_lockFd >= 0) ::close(_lockFd);  // releases the lock
}

std::optional<JsonFileStore::Identity> JsonFileStore::identityOf(const std::filesystem::path& path,
                                                                 bool withVersion) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    return withVersion ? versionOf(info) : Identity{info.st_dev, info.st_ino};
}

JsonFileStore::Identity JsonFileStore::versionOf(const struct stat& info) {
#ifdef __APPLE__
    const auto& modified = info.st_mtimespec;
#else
    const auto& modified = info.st_mtim;
#endif
    return {info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(modified.tv_sec) * 1000000000LL + modified.tv_nsec};
}

void JsonFileStore::setReadOnly(Failure failure) {
    log("Storage: " + failure.detail);
    _readOnly = std::move(failure);
}

std::optional<JsonFileStore::Failure> JsonFileStore::lock() {
    // Not through a symbolic link: the lock must be on a file in this folder.
    _lockFd = ::open(_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    if (_lockFd < 0) {
        const int error = errno;
        return Failure{reasonFor(error), errnoText("cannot take the lock " + _lockFile.string(), error) +
                                             "; the store is not written until it can be"};
    }
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    const int error = errno;
    ::close(_lockFd);
    _lockFd = -1;
    if (error != EWOULDBLOCK) {
        return Failure{reasonFor(error), errnoText("cannot lock " + _lockFile.string(), error) +
                                             "; the store is not written until it can be"};
    }
    setReadOnly({ANOTHER_INSTANCE, "another instance of the game is using the data folder " + _dir.string() +
                                       "; this one plays without saving, and records made here are lost when it ends"});
    return _readOnly;
}

std::optional<JsonFileStore::Failure> JsonFileStore::keepLock() {
    if (_lockFd >= 0) {
        struct stat held {};
        const auto atPath = identityOf(_lockFile, false);
        if (::fstat(_lockFd, &held) == 0 && atPath && atPath->device == held.st_dev && atPath->inode == held.st_ino) {
            return std::nullopt;
        }
        // The lock file was deleted or the folder replaced: the lock guards
        // nothing any more, and another process may hold the new one.
        ::close(_lockFd);
        _lockFd = -1;
    }
    if (auto failed = lock()) return failed;
    // Locked again after a time without: whatever was written meanwhile is
    // someone else's, and not this store's to replace.
    if (const auto now = identityOf(_file, true); now && now != _writtenIdentity) {
        setReadOnly({"the data folder changed while the game ran",
                     _file.string() + " was written by another program while this one did not hold its lock; "
                                      "this one plays without saving so as not to write over it"});
        return _readOnly;
    }
    return std::nullopt;
}

void JsonFileStore::removeStaleTemporaries() {
    // Temporary files of writers that were killed before their rename. Only
    // the lock holder does this: another live writer's file is in flight.
    std::error_code ec;
    const std::string tmpPrefix = _file.filename().string() + ".tmp-";
    for (auto it = std::filesystem::directory_iterator(_dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code removeError;
        if (it->path().filename().string().starts_with(tmpPrefix)) std::filesystem::remove(it->path(), removeError);
    }
}

JsonFileStore::Contents JsonFileStore::readBounded() const {
    // Non-blocking, so that a FIFO or a device in the file's place cannot hold
    // the start up; only a regular file is read.
    FileDescriptor fd(::open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT) return {Contents::Missing};
        return {Contents::Unreadable, errnoText("cannot open " + _file.string(), error)};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        const int error = errno;
        return {Contents::Unreadable, errnoText("cannot examine " + _file.string(), error)};
    }
    if (!S_ISREG(info.st_mode)) return {Contents::Unreadable, _file.string() + " is not a regular file"};
    if (static_cast<std::uintmax_t>(info.st_size) > MAX_FILE_BYTES) return {Contents::TooLarge};
    Contents contents{Contents::Read};
    contents.identity = versionOf(info);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            return {Contents::Unreadable, errnoText("cannot read " + _file.string(), error)};
        }
        if (n == 0) return contents;
        contents.text.append(buffer, static_cast<std::size_t>(n));
        if (contents.text.size() > MAX_FILE_BYTES) return {Contents::TooLarge};  // grew while being read
    }
}

std::vector<JsonFileStore::Aside> JsonFileStore::asideFiles() const {
    const std::string prefix = _file.filename().string() + ".corrupt-";
    std::vector<Aside> aside;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(_dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (auto order = asideOrder(std::string_view(name).substr(prefix.size()))) aside.push_back({*order, it->path()});
    }
    std::sort(aside.begin(), aside.end(), [](const Aside& a, const Aside& b) { return a.order > b.order; });
    return aside;
}

void JsonFileStore::moveAside(const std::string& why) {
    // A name nothing has, and after every file kept aside before: a clock
    // that gives the same millisecond twice, or was set back, must neither
    // put one damaged file over another nor make the newest look oldest. A
    // hard link fails where the name exists; where the file system has
    // none, the name is checked first (the lock keeps other instances out).
    std::vector<Aside> aside = asideFiles();
    std::pair<long long, long long> order{_clock(), 0};
    if (!aside.empty() && aside.front().order >= order) order = {aside.front().order.first, aside.front().order.second + 1};
    int error = 0;
    for (int attempt = 0; attempt < 1000; ++attempt, ++order.second) {
        std::filesystem::path name = _file;
        name += ".corrupt-" + std::to_string(order.first) + (order.second ? "-" + std::to_string(order.second) : "");
        bool moved = false;
        if (::link(_file.c_str(), name.c_str()) == 0) {
            moved = ::unlink(_file.c_str()) == 0 || errno == ENOENT;
        } else if (errno == EEXIST) {
            continue;
        } else {
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::symlink_status(name, ec))) continue;
            moved = ::rename(_file.c_str(), name.c_str()) == 0;
        }
        error = errno;
        if (!moved) break;
        log("Storage: " + _file.string() + " " + why + "; moved aside to " + name.string() +
            ", starting with an empty store");
        aside.insert(aside.begin(), {order, name});
        pruneAside(aside);
        return;
    }
    setReadOnly({"the saved records could not be read",
                 _file.string() + " is damaged and could not be moved aside (" + std::strerror(error) +
                     "); it is left untouched and the store is not written"});
}

void JsonFileStore::pruneAside(const std::vector<Aside>& newestFirst) {
    std::string removed;
    for (std::size_t i = KEPT_ASIDE; i < newestFirst.size(); ++i) {
        std::error_code removeError;
        if (!std::filesystem::remove(newestFirst[i].path, removeError)) continue;
        removed += (removed.empty() ? "" : ", ") + newestFirst[i].path.filename().string();
    }
    if (!removed.empty()) {
        log("Storage: keeping the " + std::to_string(KEPT_ASIDE) + " newest damaged files; removed " + removed);
    }
}

nlohmann::json JsonFileStore::load() {
    if (auto failed = lock(); failed && !_readOnly) log("Storage: " + failed->detail);
    const bool owner = _lockFd >= 0;
    if (owner) removeStaleTemporaries();

    Contents contents = readBounded();
    if (contents.kind == Contents::Missing) return nlohmann::json::object();
    if (contents.kind == Contents::Unreadable) {
        // Not damaged: the records in it are still there for a later run.
        if (!_readOnly) {
            setReadOnly({"the saved records could not be read",
                         contents.text + "; it is left as it is and this run plays without saving"});
        }
        return nlohmann::json::object();
    }
    // The parser keeps its own stack, but the values it builds are walked
    // recursively by every reader: a store nested deeper than any real one
    // is damaged.
    bool tooDeep = false;
    if (contents.kind == Contents::Read) {
        nlohmann::json parsed = nlohmann::json::parse(
            contents.text,
            [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                if (depth > MAX_DEPTH) tooDeep = true;
                return !tooDeep;
            },
            /*allow_exceptions=*/false);
        if (!tooDeep && parsed.is_object()) {
            _written = std::move(contents.text);
            _writtenIdentity = contents.identity;
            return parsed;
        }
    }
    const std::string why = contents.kind == Contents::TooLarge
                                ? "is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"
                            : tooDeep ? "is nested deeper than " + std::to_string(MAX_DEPTH) + " levels"
                                      : "is not a JSON object";
    // Another instance's file is not this one's to move.
    if (owner) {
        moveAside(why);
    } else if (!_readOnly) {
        setReadOnly({"the saved records could not be read",
                     _file.string() + " " + why + " and cannot be moved aside without the lock; it is left "
                                                  "untouched and the store is not written"});
    }
    return nlohmann::json::object();
}

std::optional<JsonFileStore::Failure> JsonFileStore::write(const std::string& text) {
    if (_readOnly) return _readOnly;
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    if (auto failed = keepLock()) return failed;

    if (text.size() > MAX_FILE_BYTES) {
        return Failure{"the records are too large",
                       "the store's text would pass " + std::to_string(MAX_FILE_BYTES) +
                           " bytes, more than the game reads back; not written"};
    }
    // Saving what the file already holds (the first save of every start, a
    // flush with nothing changed) would only wait for the disk. A file
    // replaced behind the game's back is written again.
    if (_written && *_written == text && identityOf(_file, true) == _writtenIdentity) return std::nullopt;
    return replaceFile(text);
}

std::optional<JsonFileStore::Failure> JsonFileStore::replaceFile(const std::string& text) {
    // Created exclusively, never through a link: a file or link planted under
    // the name makes this attempt pick another.
    std::filesystem::path tmp;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        tmp = _file;
        tmp += ".tmp-" + unpredictableSuffix();
        created = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (created < 0 && errno != EEXIST) break;
    }
    if (created < 0) return failure("open " + tmp.string(), errno);
    FileDescriptor fd(created);
    // Removes the temporary file after a failure, keeping the failure's
    // errno for the message.
    auto abandon = [&](const std::string& what) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return failure(what + " " + tmp.string(), error);
    };
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return abandon("fsync");
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return abandon("examine");
    if (!fd.close()) return abandon("close");
    if (::rename(tmp.c_str(), _file.c_str()) != 0) return abandon("rename to " + _file.string() + " from");
    // Make the rename itself durable.
    int dfd = ::open(_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    _written = text;
    _writtenIdentity = versionOf(info);
    return std::nullopt;
}

}  // namespace platform
