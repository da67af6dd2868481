#pragma once
// An Ogg Vorbis file decoded piece by piece into 16-bit interleaved samples
// in the machine's byte order. Only the decoder's own state and the caller's
// piece are in memory at a time: a minute of music can go to a file without
// ever being held whole (freed, a whole decoding stays resident at the top
// of a worker thread's heap, which the C library does not give back).

#include <cstdint>
#include <span>

struct stb_vorbis;

namespace platform {

class VorbisDecoder {
public:
    // Throws std::runtime_error when `encoded` is no Vorbis file. It must
    // outlive the decoder.
    explicit VorbisDecoder(std::span<const std::uint8_t> encoded);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    // The next frames, as many as fit in `out`; empty at the end.
    std::span<const std::int16_t> next(std::span<std::int16_t> out);

private:
    void releaseWorkingMemory();
    stb_vorbis* _vorbis = nullptr;
    std::span<char> _working;
    int _frequency = 0;
    int _channels = 0;
};

}  // namespace platform
