#pragma once
// Sound output through SDL2_mixer. Effects are decoded once, whole, into the
// mixer's output format; each playback gets a mixer channel of its own (more
// are allocated when all are busy), so the same sound can play over itself.
// Long OGG files (music) are played one at a time: a second playback
// replaces the first, and repeats of such a sound start from its beginning.
// They start streamed through the mixer's music player, which decodes on the
// audio thread in real time: in an idle game that decoding was nearly all
// the CPU. Once decodeInBackground() has been called (after the first screen
// is drawn, so that start-up does not pay for it), a worker thread, half a
// second later (the first screen's next frames and touches come first),
// finds such a sound's decoded samples in the cache folder or decodes them
// into it, a piece at a time (PcmCacheFile, VorbisDecoder), and its playback
// moves to them at the very sample the stream had reached, with its repeats,
// volume and handle; later plays start from the samples at once. The audio
// thread reads the file as it plays, so the samples cost the page cache,
// not the process's memory, and a later start decodes nothing. Without a
// cache folder, or where it cannot be written, they are decoded whole into
// memory. A channel handle knows which playback it belongs to and cannot
// stop a later one that reuses its channel.
//
// The mixer's device is open only while something plays on it or is about
// to: once no effect has played for `closeWhenSilentFor` it is closed on the
// worker thread (closing waits for SDL's audio thread to finish a buffer, up
// to 0.4 s), since even a silent open device wakes its thread for every
// buffer. The next play or decode opens it again in the same format.
// Its buffers are short (4096 samples) so that an effect starts within
// 0.19 s. The music needs no quick start: playing from its samples, at that
// silence of the effects it moves to a device of its own with buffers of
// 16384 samples (0.74 s, its thread wakes 1.35 times a second instead of
// 5.4), opened beside the mixer's, which closes. The move goes on from the
// sample the mixer had reached, after about what the mixer has yet to play.
// A stopped music pauses that device at once and the worker closes it;
// played again while it is open, the music starts there. Where the driver
// opens one device at a time (SDL's dummy, ALSA's hardware without a mixing
// plug-in) the mixer's device closes before the music's opens, and the first
// effect after that, refused, brings the music back into the mixer, where
// both stay from then on (logged once).
// The web build, without threads, keeps the device open and streams.
//
// When no audio device opens (a machine without a sound card, a CI run), the
// backend falls back to SDL's dummy driver: everything works and nothing is
// heard. Only one SdlAudio may exist at a time (the mixer is process-wide).

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudio final : public AudioBackend {
public:
    enum class Output { Device, Dummy };
    static constexpr std::chrono::milliseconds CLOSE_WHEN_SILENT_FOR{2000};

    // Throws std::runtime_error when not even the dummy driver opens.
    // Without a cache folder the decoded music is kept in memory.
    explicit SdlAudio(Output output = Output::Device,
                      std::chrono::milliseconds closeWhenSilentFor = CLOSE_WHEN_SILENT_FOR,
                      std::filesystem::path cacheFolder = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The device's audio, or SilentAudio when no audio at all can be opened:
    // the game never fails to start for lack of sound.
    static std::shared_ptr<AudioBackend> open(Output output = Output::Device, std::filesystem::path cacheFolder = {});

    std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs,
                                       int repeatCount, double volume) override;
    void stopAll() override;

    // From now on a long OGG sound that plays, the one playing included, is
    // decoded on a worker thread (or found in the cache folder) and then
    // played from its samples.
    void decodeInBackground();

    // What was opened: SDL's driver name ("dummy" when it fell back), and the
    // mixer's output format.
    const std::string& driver() const;
    int frequency() const;
    int outputChannels() const;
    // Mixer channels allocated so far.
    int mixerChannels() const;
    // Whether a device is open now, the mixer's or the music's (they close
    // while nothing plays on them).
    bool deviceOpen() const;
    bool mixerDeviceOpen() const;

    // The music player, as far as it can be seen from outside.
    struct Music {
        bool playing = false;
        bool fromMemory = false;  // the decoded samples, not the stream
        bool fromFile = false;    // those samples read from the cache folder
        bool ownDevice = false;   // played on the music's own device
        int playsLeft = 0;        // the current play included (memory only)
        double positionMs = 0;    // in the current play (memory only)
        double volume = 0;
    };
    Music music() const;

    struct State;

private:
    std::shared_ptr<State> _state;  // shared with weak references from channel handles
};

}  // namespace platform
