#include "platform/files/JsonFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace platform {

JsonFileStore::JsonFileStore(std::filesystem::path dir, std::string name)
    : _dir(std::move(dir)), _file(_dir / (name + ".json")) {}

static std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return std::to_string(ms);
}

nlohmann::json JsonFileStore::load() {
    std::error_code ec;
    // Temporary files of writers that were killed before their rename.
    const std::string tmpPrefix = _file.filename().string() + ".tmp-";
    for (auto it = std::filesystem::directory_iterator(_dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().starts_with(tmpPrefix)) std::filesystem::remove(it->path(), ec);
    }
    if (!std::filesystem::exists(_file, ec)) return nlohmann::json::object();

    std::ifstream in(_file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (in && parsed.is_object()) return parsed;

    std::filesystem::path aside = _file;
    aside += ".corrupt-" + timestamp();
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        _writeBlocked = true;
        log("Storage: " + _file.string() + " is damaged and could not be moved aside (" +
            ec.message() + "); it is left untouched and the store is not written");
    } else {
        log("Storage: " + _file.string() + " is not a JSON object; moved aside to " +
            aside.string() + ", starting with an empty store");
    }
    return nlohmann::json::object();
}

static std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

std::optional<std::string> JsonFileStore::write(const nlohmann::json& object) {
    if (_writeBlocked) return std::string("the damaged store file could not be moved aside");
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);

    const std::string text = object.dump();
    std::filesystem::path tmp = _file;
    tmp += ".tmp-" + std::to_string(::getpid());

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errnoText("open " + tmp.string());
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string err = errnoText("write " + tmp.string());
            ::close(fd);
            ::unlink(tmp.c_str());
            return err;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string err = errnoText("fsync " + tmp.string());
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), _file.c_str()) != 0) {
        std::string err = errnoText("rename to " + _file.string());
        ::unlink(tmp.c_str());
        return err;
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
