/*
 * Stores decoded samples as a 40-byte header followed by the raw bytes, under a name made from the
 * key: encoded hash, frequency, channels and sample format. find() opens the file for a key and
 * hands it out only after checking header, length and checksum. Writer goes the other way: a
 * placeholder header, samples through append(), then finish() fills in the header, renames the
 * file and reopens it for reading. write() does this in one call.
 */
#include "platform/audio/PcmCacheFile.h"

#include "platform/system/Fnv1a.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr std::array<char, 8> MAGIC = {'M', 'J', 'P', 'C', 'M', '1', '\r', '\n'};
constexpr const char* PREFIX = "samples-";
constexpr const char* SUFFIX = ".pcm";
// Checked in pieces on the stack (the worker's, whose pages stay resident
// in the C library's cache of thread stacks).
constexpr size_t CHECK_CHUNK = 16 * 1024;

// The bytes at the start of the file, written straight from memory. magic to channels form the
// key; size and samplesHash describe the samples that follow.
struct Header {
    std::array<char, 8> magic = MAGIC;
    std::uint64_t encodedHash = 0;
    std::uint32_t frequency = 0;
    std::uint32_t sampleFormat = 0;
    std::uint32_t channels = 0;
    std::uint32_t size = 0;
    std::uint64_t samplesHash = 0;
};
// 8 + 8 + 4 × 4 + 8 = 40, so there is no padding. A change of layout would make existing files
// unreadable and needs a new MAGIC.
static_assert(sizeof(Header) == 40);

std::uint64_t hash(std::span<const std::uint8_t> bytes) { return Fnv1a().add(bytes).value(); }

// A 44100 Hz stereo key with sample format 0x8010 gives "samples-", 16 hex digits of hash, then
// "-44100hz-2ch-8010.pcm". PREFIX must stay at the front, since finish() finds old files by it.
std::filesystem::path fileFor(const std::filesystem::path& folder, const Header& key) {
    char name[96];
    std::snprintf(name, sizeof name, "%s%016llx-%uhz-%uch-%04x%s", PREFIX,
                  static_cast<unsigned long long>(key.encodedHash), key.frequency, key.channels, key.sampleFormat,
                  SUFFIX);
    return folder / name;
}

// Leaves out size and samplesHash, which a key made by keyOf() does not know.
bool sameKey(const Header& a, const Header& b) {
    return a.magic == b.magic && a.encodedHash == b.encodedHash && a.frequency == b.frequency &&
           a.sampleFormat == b.sampleFormat && a.channels == b.channels;
}

Header keyOf(std::uint64_t encodedHash, PcmCacheFile::Format format) {
    Header h;
    h.encodedHash = encodedHash;
    h.frequency = static_cast<std::uint32_t>(format.frequency);
    h.sampleFormat = format.sampleFormat;
    h.channels = static_cast<std::uint32_t>(format.channels);
    return h;
}

// pread may return fewer bytes than asked, so it loops. An end of file before n bytes counts as
// failure, and the descriptor's own position is neither used nor moved.
bool preadAll(int fd, void* out, size_t n, off_t at) {
    auto* p = static_cast<std::uint8_t*>(out);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
        at += got;
    }
    return true;
}

void writeAll(int fd, const void* data, size_t n, const std::string& name) {
    auto* p = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw std::system_error(errno ? errno : EIO, std::generic_category(), name);
        p += put;
        n -= size_t(put);
    }
}

}  // namespace

std::filesystem::path PcmCacheFile::pathFor(const std::filesystem::path& folder, std::span<const std::uint8_t> encoded,
                                            Format format) {
    return fileFor(folder, keyOf(hash(encoded), format));
}

std::unique_ptr<PcmCacheFile> PcmCacheFile::find(const std::filesystem::path& folder,
                                                 std::span<const std::uint8_t> encoded, Format format) {
    const Header key = keyOf(hash(encoded), format);
    const int fd = ::open(fileFor(folder, key).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // The size stays 0 until every check has passed.
    auto file = std::make_unique<PcmCacheFile>(Opened{}, fd, 0);  // closes fd whatever happens
    Header header;
    const off_t end = ::lseek(fd, 0, SEEK_END);
    // The length must match exactly: a header giving 1000 bytes of samples needs a file of 1040. A
    // size of 0 marks a placeholder header, so a file that was never finished is refused.
    if (!preadAll(fd, &header, sizeof header, 0) || !sameKey(header, key) || header.size == 0 ||
        end != off_t(sizeof header + header.size)) {
        return nullptr;
    }
    // Read through once: a damaged file is not played, and the samples are
    // in the page cache before the audio thread wants them.
    std::array<std::uint8_t, CHECK_CHUNK> chunk;
    Fnv1a h;
    // 40000 bytes of samples are checked as 16384, 16384 and 7232.
    for (std::uint32_t at = 0; at < header.size;) {
        const auto n = static_cast<std::uint32_t>(std::min<size_t>(chunk.size(), header.size - at));
        if (!preadAll(fd, chunk.data(), n, off_t(sizeof header + at))) return nullptr;
        h.add({chunk.data(), n});
        at += n;
    }
    if (h.value() != header.samplesHash) return nullptr;
    file->_size = header.size;
    return file;
}

PcmCacheFile::Writer::Writer(const std::filesystem::path& folder, std::span<const std::uint8_t> encoded, Format format)
    : _folder(folder), _encodedHash(hash(encoded)), _format(format), _samplesHash(Fnv1a::OFFSET_BASIS) {
    _path = fileFor(folder, keyOf(_encodedHash, format));
    // In the same folder, so the rename stays within one file system; the process id keeps two
    // processes off each other's temporary file.
    _temporary = std::filesystem::path(_path).concat(".tmp" + std::to_string(::getpid()));
    try {
        std::filesystem::create_directories(folder);
        _fd = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (_fd < 0) throw std::system_error(errno, std::generic_category(), _temporary.string());
        const Header placeholder{};  // the real one once the samples are all there
        writeAll(_fd, &placeholder, sizeof placeholder, _temporary.string());
    } catch (const std::exception& e) {
        if (_fd >= 0) ::close(_fd);  // no destructor runs after a throwing constructor
        std::error_code ignored;
        std::filesystem::remove(_temporary, ignored);
        fail(e);
    }
}

PcmCacheFile::Writer::~Writer() {
    // After finish() has closed the file _fd is -1, and after the rename _finished is set, so a
    // completed writer leaves both alone.
    if (_fd >= 0) ::close(_fd);
    std::error_code ignored;
    if (!_finished) std::filesystem::remove(_temporary, ignored);
}

void PcmCacheFile::Writer::fail(const std::exception& e) {
    throw std::runtime_error(std::string("cannot write ") + _path.string() + ": " + e.what());
}

void PcmCacheFile::Writer::append(std::span<const std::uint8_t> samples) {
    // The header holds the size in 32 bits, so a larger total would be cut off there.
    if (_size + samples.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("cannot cache more than 4 GiB of samples");
    }
    try {
        writeAll(_fd, samples.data(), samples.size(), _temporary.string());
    } catch (const std::exception& e) {
        fail(e);
    }
    // FNV-1a's state is its value, so hashing resumes from the stored one. The pieces give the
    // same checksum as the whole, however they are divided.
    _samplesHash = Fnv1a(_samplesHash).add(samples).value();
    _size += samples.size();
}

std::unique_ptr<PcmCacheFile> PcmCacheFile::Writer::finish() {
    // find() would refuse a file with a size of 0.
    if (_size == 0) throw std::runtime_error("cannot cache no samples");
    Header header = keyOf(_encodedHash, _format);
    header.size = static_cast<std::uint32_t>(_size);
    header.samplesHash = _samplesHash;
    try {
        // pwrite puts the header at offset 0, over the placeholder, wherever appending left off.
        // The sync comes before the rename, so the final name never stands for unsynced contents.
        // _fd becomes -1 before close reports its result, so the destructor cannot close it again.
        if (::pwrite(_fd, &header, sizeof header, 0) != ssize_t(sizeof header) || ::fsync(_fd) != 0 ||
            ::close(std::exchange(_fd, -1)) != 0) {
            throw std::system_error(errno ? errno : EIO, std::generic_category(), _temporary.string());
        }
        std::filesystem::rename(_temporary, _path);
        _finished = true;
    } catch (const std::exception& e) {
        fail(e);
    }
    // Samples of an earlier sound or format are never played again, nor a
    // crashed writer's temporary file.
    std::error_code ec;
    // Errors are ignored here: the new file is already in place, and a leftover one only takes up
    // space.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
        if (entry.path() != _path && entry.path().filename().string().starts_with(PREFIX)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    // The writer's descriptor was write-only and is closed by now.
    const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read " + _path.string() + " again: " + std::strerror(errno));
    return std::make_unique<PcmCacheFile>(Opened{}, fd, header.size);
}

std::unique_ptr<PcmCacheFile> PcmCacheFile::write(const std::filesystem::path& folder,
                                                  std::span<const std::uint8_t> encoded, Format format,
                                                  std::span<const std::uint8_t> samples) {
    Writer writer(folder, encoded, format);
    writer.append(samples);
    return writer.finish();
}

PcmCacheFile::~PcmCacheFile() { ::close(_fd); }

// With a size of 1000, an offset of 900 and n of 256, 100 bytes are read and the other 156 zeroed.
// If the read fails part way, those 100 are zeroed too, so out is filled in every case.
void PcmCacheFile::read(std::uint32_t offset, std::uint8_t* out, std::uint32_t n) const {
    if (offset >= _size) {
        std::memset(out, 0, n);
        return;
    }
    const std::uint32_t inside = std::min(n, _size - offset);
    if (!preadAll(_fd, out, inside, off_t(sizeof(Header) + offset))) std::memset(out, 0, inside);
    std::memset(out + inside, 0, n - inside);
}

}  // namespace platform
