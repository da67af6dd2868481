#pragma once
// Sound output through SDL2_mixer. Effects are decoded once, whole, into the
// mixer's output format; each playback gets a mixer channel of its own (more
// are allocated when all are busy), so the same sound can play over itself.
// Long OGG files (music) are streamed instead, through the mixer's one music
// player: a second streamed playback replaces the first, and repeats of a
// streamed sound start from its beginning. A channel handle knows which
// playback it belongs to and cannot stop a later one that reuses its channel.
//
// When no audio device opens (a machine without a sound card, a CI run), the
// backend falls back to SDL's dummy driver: everything works and nothing is
// heard. Only one SdlAudio may exist at a time (the mixer is process-wide).

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudio final : public AudioBackend {
public:
    enum class Output { Device, Dummy };

    // Throws std::runtime_error when not even the dummy driver opens.
    explicit SdlAudio(Output output = Output::Device);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The device's audio, or SilentAudio when no audio at all can be opened:
    // the game never fails to start for lack of sound.
    static std::shared_ptr<AudioBackend> open(Output output = Output::Device);

    std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs,
                                       int repeatCount, double volume) override;
    void stopAll() override;

    // What was opened: SDL's driver name ("dummy" when it fell back), and the
    // mixer's output format.
    const std::string& driver() const;
    int frequency() const;
    int outputChannels() const;
    // Mixer channels allocated so far.
    int mixerChannels() const;

    struct State;

private:

    std::shared_ptr<State> _state;  // shared with weak references from channel handles
};

}  // namespace platform
