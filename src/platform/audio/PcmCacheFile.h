#pragma once
// Decoded samples kept in a file of the cache folder and read as they play,
// so that they sit in the system's page cache rather than in the process.
// A file is named after the encoded sound's hash and the output format, and
// its header repeats both with the samples' length and checksum: a changed
// sound or format, or a file cut short or damaged, is never played, and is
// written again. Writing goes to a temporary name, synced and renamed over
// the real one, so a crash leaves no half file under that name.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {

class PcmCacheFile {
public:
    struct Format {
        int frequency = 0;
        std::uint16_t sampleFormat = 0;  // SDL's AUDIO_* code
        int channels = 0;
    };

    // The file holding `encoded`'s samples in `format`, or nullptr when the
    // folder has none that is whole and its own.
    static std::unique_ptr<PcmCacheFile> find(const std::filesystem::path& folder,
                                              std::span<const std::uint8_t> encoded, Format format);
    // Writes `samples` as `encoded`'s in `format` (see Writer), removing the
    // folder's files of other sounds or formats. Throws std::runtime_error
    // when the folder cannot be written (read-only, full).
    static std::unique_ptr<PcmCacheFile> write(const std::filesystem::path& folder,
                                               std::span<const std::uint8_t> encoded, Format format,
                                               std::span<const std::uint8_t> samples);
    // A file written as its samples come (a decoder's pieces), found by
    // find() once finish() has returned; an unfinished one is removed. Each
    // call throws std::runtime_error when the folder cannot be written.
    class Writer {
    public:
        Writer(const std::filesystem::path& folder, std::span<const std::uint8_t> encoded, Format format);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        void append(std::span<const std::uint8_t> samples);
        std::unique_ptr<PcmCacheFile> finish();

    private:
        [[noreturn]] void fail(const std::exception& e);
        std::filesystem::path _folder, _path, _temporary;
        std::uint64_t _encodedHash;
        Format _format;
        std::uint64_t _samplesHash;
        std::uint64_t _size = 0;
        int _fd = -1;
        bool _finished = false;
    };

    // The name `encoded`'s samples in `format` have in a folder.
    static std::filesystem::path pathFor(const std::filesystem::path& folder,
                                         std::span<const std::uint8_t> encoded, Format format);

    // Only find() and write() make one.
    class Opened {
        friend class PcmCacheFile;
        Opened() = default;
    };
    PcmCacheFile(Opened, int fd, std::uint32_t size) : _fd(fd), _size(size) {}
    ~PcmCacheFile();
    PcmCacheFile(const PcmCacheFile&) = delete;
    PcmCacheFile& operator=(const PcmCacheFile&) = delete;

    std::uint32_t size() const { return _size; }
    // `n` bytes of the samples from `offset`, without allocating (the audio
    // thread calls it); what cannot be read is silence (zeros).
    void read(std::uint32_t offset, std::uint8_t* out, std::uint32_t n) const;

private:
    int _fd;
    std::uint32_t _size;
};

}  // namespace platform
