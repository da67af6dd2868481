/*
 * Keeps one backend for the process and swaps it by scope: a guard saves the current one and its
 * destructor restores it, so nested guards must end in reverse order.
 */
#include "platform/audio/AudioSources.h"

#include "platform/audio/SilentAudio.h"

namespace platform {

AudioSources::AudioSources() : _backend(std::make_shared<SilentAudio>()) {}

AudioSources& AudioSources::getInstance() {
    static AudioSources sources;
    return sources;
}

ScopedAudioBackend::ScopedAudioBackend(std::shared_ptr<AudioBackend> backend)
    : _previous(AudioSources::getInstance()._backend) {
    // A null backend leaves the current one in use, so backend() has an object to return.
    if (backend) AudioSources::getInstance()._backend = std::move(backend);
}

ScopedAudioBackend::~ScopedAudioBackend() { AudioSources::getInstance()._backend = std::move(_previous); }

}  // namespace platform
