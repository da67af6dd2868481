#pragma once
// The process's audio backend. SilentAudio until a runtime installs the
// device's backend for its lifetime; tests install theirs for a scope.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

AudioBackend& audioBackend();
std::shared_ptr<AudioBackend> currentAudioBackend();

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
