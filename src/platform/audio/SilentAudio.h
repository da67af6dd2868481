#pragma once
// The backend of last resort, when not even a dummy audio device opens: the
// game runs on, without sound. Sounds decode to nothing (length 0) and
// playbacks end at once.

#include "platform/audio/AudioBackend.h"

namespace platform {

class SilentAudio final : public AudioBackend {
public:
    std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs,
                                       int repeatCount, double volume) override;
    void stopAll() override {}
};

}  // namespace platform
