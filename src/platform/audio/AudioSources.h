#pragma once
// The process's audio backend. SilentAudio until a runtime installs the
// device's backend for its lifetime; tests install theirs for a scope.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class AudioSources {
public:
    // The backend in use now; a ScopedAudioBackend swaps it.
    static AudioSources& getInstance();

    AudioBackend& backend() const { return *_backend; }

private:
    friend class ScopedAudioBackend;
    AudioSources();

    std::shared_ptr<AudioBackend> _backend;
};

class ScopedAudioBackend {
public:
    explicit ScopedAudioBackend(std::shared_ptr<AudioBackend> backend);
    ~ScopedAudioBackend();
    ScopedAudioBackend(const ScopedAudioBackend&) = delete;
    ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;

private:
    std::shared_ptr<AudioBackend> _previous;
};

}  // namespace platform
