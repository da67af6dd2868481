#pragma once
// Sound output: embedded sounds decoded from memory, played from a position
// with a repeat count and a volume, one stoppable channel per playback, and
// stopping all output. The SDL2_mixer backend is the device's; SilentAudio
// stands in where no sound can be made at all. See AudioSources.h for the
// process's current backend.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a whole OGG Vorbis or WAV file held in memory; the bytes are not
    // kept. Throws std::runtime_error for data it cannot decode.
    virtual std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> encoded) = 0;

    // Plays `sound` from `startMs`, and then `repeatCount` more times from the
    // same position: 0 plays it once, 99 a hundred times (never endlessly).
    // `volume` runs from 0 (silent) to 1 (as recorded). A start at or past
    // the end gives a channel that is not playing. Throws
    // std::invalid_argument for a sound this backend did not decode.
    virtual std::unique_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound,
                                               double startMs, int repeatCount, double volume) = 0;

    // Silences every playback, including those whose handles were dropped.
    virtual void stopAll() = 0;
};

}  // namespace platform
