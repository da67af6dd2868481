/*
 * Encodes the whole PNG in memory, then opens, checks, empties and fills the file, turning each
 * failed system call into an exception that names the path.
 */
#include "platform/sdl/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/render/PngCodec.h"

namespace platform {

// Encoding comes before opening, so a malformed image throws with an existing file untouched.
void writePngFile(const Image& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> png = encodePng(image);
    // Without blocking and only into a regular file: a FIFO or a device
    // under the name would hold the caller (a driver script) for good.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    // Closes the file and returns the exception for the caller to throw; the errno text is built
    // as its argument, before close can change errno.
    const auto fail = [&](const std::string& why) {
        ::close(fd);
        return std::runtime_error("cannot write " + path.string() + ": " + why);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw fail("not a regular file");
    // Emptied only once known to be a regular file, hence no O_TRUNC at opening.
    if (::ftruncate(fd, 0) != 0) throw fail(std::strerror(errno));
    const auto* p = png.data();
    std::size_t left = png.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fail(std::strerror(errno));
        }
        // A write may take only part: 4096 of 10000 bytes leaves 5904 for the next round.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

}  // namespace platform
