#include "platform/audio/VorbisDecoder.h"

#include <sys/mman.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

namespace {

// Enough for the game's music (170 KB); a larger stream's header asks for more.
constexpr size_t FIRST_WORKING_MEMORY = 256 * 1024;
constexpr size_t MOST_WORKING_MEMORY = 64 * 1024 * 1024;

}  // namespace

VorbisDecoder::VorbisDecoder(std::span<const std::uint8_t> encoded) {
    if (encoded.size() > size_t(std::numeric_limits<int>::max())) throw std::runtime_error("cannot decode sound: too large");
    // The decoder's working memory is mapped for it alone and unmapped with
    // it: from the heap, it would stay resident after the decoding as well.
    int error = 0;
    for (size_t bytes = FIRST_WORKING_MEMORY; !_vorbis && bytes <= MOST_WORKING_MEMORY; bytes *= 2) {
        releaseWorkingMemory();
        void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) break;
        _working = {static_cast<char*>(memory), bytes};
        const stb_vorbis_alloc alloc{_working.data(), static_cast<int>(bytes)};
        _vorbis = stb_vorbis_open_memory(encoded.data(), static_cast<int>(encoded.size()), &error, &alloc);
        if (!_vorbis && error != VORBIS_outofmem) break;
    }
    if (!_vorbis) {
        releaseWorkingMemory();
        throw std::runtime_error("cannot decode sound: not a Vorbis file (" + std::to_string(error) + ")");
    }
    const stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
    _frequency = static_cast<int>(info.sample_rate);
    _channels = info.channels;
}

VorbisDecoder::~VorbisDecoder() {
    stb_vorbis_close(_vorbis);
    releaseWorkingMemory();
}

void VorbisDecoder::releaseWorkingMemory() {
    if (!_working.empty()) ::munmap(_working.data(), _working.size());
    _working = {};
}

std::span<const std::int16_t> VorbisDecoder::next(std::span<std::int16_t> out) {
    const int room = static_cast<int>(std::min<size_t>(out.size(), std::numeric_limits<int>::max()));
    const int frames = stb_vorbis_get_samples_short_interleaved(_vorbis, _channels, out.data(), room);
    return out.first(static_cast<size_t>(frames) * _channels);
}

}  // namespace platform
