#include "platform/files/JsonFileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/log/Log.h"

namespace platform {

namespace {

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return std::to_string(ms);
}

// `error` is errno as it was right after the failing call: building the
// message allocates, which may change errno.
std::string errnoText(const std::string& what, int error) { return what + ": " + std::strerror(error); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

JsonFileStore::JsonFileStore(std::filesystem::path dir, std::string name)
    : _dir(std::move(dir)), _file(_dir / (name + ".json")) {}

JsonFileStore::~JsonFileStore() {
    if (_lockFd >= 0) ::close(_lockFd);  // releases the lock
}

void JsonFileStore::setReadOnly(std::string reason) {
    log("Storage: " + reason);
    _readOnly = std::move(reason);
}

bool JsonFileStore::lock() {
    std::filesystem::path lockFile = _file;
    lockFile.replace_extension(".lock");
    _lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    // A folder where no lock file can be made is one where no store can be
    // written either; writing is tried and its failures reported.
    if (_lockFd < 0) return true;
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) == 0) return true;
    const int error = errno;
    ::close(_lockFd);
    _lockFd = -1;
    if (error != EWOULDBLOCK) return true;  // no locks on this file system
    setReadOnly("another instance of the game is using the data folder " + _dir.string() +
                "; this one plays without saving, and records made here are lost when it ends");
    return false;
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

void JsonFileStore::moveAside(const std::string& why) {
    std::error_code ec;
    std::filesystem::path aside = _file;
    aside += ".corrupt-" + timestamp();
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        setReadOnly(_file.string() + " is damaged and could not be moved aside (" + ec.message() +
                    "); it is left untouched and the store is not written");
    } else {
        log("Storage: " + _file.string() + " " + why + "; moved aside to " + aside.string() +
            ", starting with an empty store");
    }
}

nlohmann::json JsonFileStore::load() {
    const bool owner = lock();
    if (owner) removeStaleTemporaries();

    Contents contents = readBounded();
    if (contents.kind == Contents::Missing) return nlohmann::json::object();
    if (contents.kind == Contents::Unreadable) {
        // Not damaged: the records in it are still there for a later run.
        if (!_readOnly) setReadOnly(contents.text + "; it is left as it is and this run plays without saving");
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
        if (!tooDeep && parsed.is_object()) return parsed;
    }
    const std::string why = contents.kind == Contents::TooLarge
                                ? "is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"
                            : tooDeep ? "is nested deeper than " + std::to_string(MAX_DEPTH) + " levels"
                                      : "is not a JSON object";
    // Another instance's file is not this one's to move.
    if (owner) moveAside(why);
    return nlohmann::json::object();
}

std::optional<std::string> JsonFileStore::write(const nlohmann::json& object) {
    if (_readOnly) return _readOnly;
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);

    // Texts that are not UTF-8 are written with replacement characters
    // rather than failing the whole store.
    const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Saving what the file already holds (the first save of every start, a
    // flush with nothing changed) would only wait for the disk.
    if (const Contents now = readBounded(); now.kind == Contents::Read && now.text == text) return std::nullopt;
    std::filesystem::path tmp = _file;
    tmp += ".tmp-" + std::to_string(::getpid());

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        return errnoText("open " + tmp.string(), error);
    }
    // Closes and removes the temporary file after a failure, keeping the
    // failure's errno for the message.
    auto abandon = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return errnoText(what + (" " + tmp.string()), error);
    };
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon("fsync");
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return errnoText("close " + tmp.string(), error);
    }
    if (::rename(tmp.c_str(), _file.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return errnoText("rename to " + _file.string(), error);
    }
    // Make the rename itself durable.
    int dfd = ::open(_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
}

}  // namespace platform
