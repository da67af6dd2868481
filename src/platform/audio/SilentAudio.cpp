/*
 * Gives a zero-length sound for any bytes and an already ended channel for any sound but null, so
 * callers can follow their usual path without a device.
 */
#include "platform/audio/SilentAudio.h"

#include <stdexcept>

namespace platform {

namespace {
struct SilentSound final : Sound {
    double lengthMs() const override { return 0; }
};
struct EndedChannel final : SoundChannel {
    void stop() override {}
    bool playing() const override { return false; }
};
}  // namespace

std::shared_ptr<const Sound> SilentAudio::decode(std::span<const std::uint8_t>) {
    return std::make_shared<SilentSound>();
}

std::unique_ptr<SoundChannel> SilentAudio::play(const std::shared_ptr<const Sound>& sound, double,
                                                int, double) {
    // A missing sound is still reported as an error, even though nothing would be heard.
    if (!sound) throw std::invalid_argument("no sound to play");
    return std::make_unique<EndedChannel>();
}

}  // namespace platform
