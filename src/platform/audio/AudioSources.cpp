#include "platform/audio/AudioSources.h"

#include "platform/audio/SilentAudio.h"

namespace platform {

namespace {
std::shared_ptr<AudioBackend>& current() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudio>();
    return backend;
}
}  // namespace

AudioBackend& audioBackend() { return *current(); }
std::shared_ptr<AudioBackend> currentAudioBackend() { return current(); }

ScopedAudioBackend::ScopedAudioBackend(std::shared_ptr<AudioBackend> backend) : _previous(current()) {
    if (backend) current() = std::move(backend);
}

ScopedAudioBackend::~ScopedAudioBackend() { current() = std::move(_previous); }

}  // namespace platform
