#include "platform/audio/VorbisDecoder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

VorbisDecoder::VorbisDecoder(std::span<const std::uint8_t> encoded) {
    if (encoded.size() > size_t(std::numeric_limits<int>::max())) throw std::runtime_error("cannot decode sound: too large");
    int error = 0;
    _vorbis = stb_vorbis_open_memory(encoded.data(), static_cast<int>(encoded.size()), &error, nullptr);
    if (!_vorbis) throw std::runtime_error("cannot decode sound: not a Vorbis file (" + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
    _frequency = static_cast<int>(info.sample_rate);
    _channels = info.channels;
}

VorbisDecoder::~VorbisDecoder() { stb_vorbis_close(_vorbis); }

std::span<const std::int16_t> VorbisDecoder::next(std::span<std::int16_t> out) {
    const int room = static_cast<int>(std::min<size_t>(out.size(), std::numeric_limits<int>::max()));
    const int frames = stb_vorbis_get_samples_short_interleaved(_vorbis, _channels, out.data(), room);
    return out.first(static_cast<size_t>(frames) * _channels);
}

}  // namespace platform
