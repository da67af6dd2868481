#pragma once
// One playback. Dropping the handle does not stop the sound: callers that
// replace a handle without stopping it leave that playback running (it can
// still be silenced with AudioBackend::stopAll).

namespace platform {

class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    // Stops this playback only; does nothing once it has ended.
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

}  // namespace platform
