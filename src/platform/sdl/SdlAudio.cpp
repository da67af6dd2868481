#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/audio/SilentAudio.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int INITIAL_CHANNELS = 16;
// OGG files at least this long are streamed through the mixer's music player
// instead of being decoded whole: decoding a minute of music into memory
// costs more than the rest of start-up together.
constexpr size_t STREAM_FROM_BYTES = 64 * 1024;
// The handle's channel number of the music player.
constexpr int MUSIC_CHANNEL = -2;

struct SdlSound final : Sound {
    const SdlAudio::State* owner = nullptr;
    std::vector<Uint8> pcm;      // a decoded sound's samples in the output format
    std::vector<Uint8> encoded;  // a streamed sound's file
    double streamedLengthMs = 0;
    int frameBytes = 4;
    int frequency = 44100;
    bool streamed() const { return !encoded.empty(); }
    double lengthMs() const override {
        return streamed() ? streamedLengthMs : pcm.size() / double(frameBytes) * 1000.0 / frequency;
    }
};

bool isOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
}

bool& instanceExists() {
    static bool exists = false;
    return exists;
}

// The music's own format (22 050 Hz mono), so that streaming it decodes
// and never resamples; effects are converted once, when decoded.
constexpr int OUTPUT_FREQUENCY = 22050;
constexpr int OUTPUT_CHANNELS = 1;
// Samples per buffer: the mixer wakes about five times a second.
constexpr int BUFFER_SAMPLES = 4096;
// Asked-for dummy output (headless runs, tests) plays nothing, so it need not
// be quiet; but closing the device waits for SDL's dummy thread to finish
// sleeping for up to two buffers, which at 4096 samples kept every headless
// run alive 0.5 s after its last command.
constexpr int DUMMY_BUFFER_SAMPLES = 512;

std::string openMixer(int bufferSamples) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(OUTPUT_FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, bufferSamples) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    return {};
}

}  // namespace

struct SdlAudio::State {
    struct Slot {
        std::uint64_t playback = 0;
        std::shared_ptr<const SdlSound> sound;  // keeps the samples alive while they play
        Mix_Chunk* view = nullptr;              // a window on sound->pcm from the start position
    };
    std::string driver;
    int frequency = 0;
    int channels = 0;
    int frameBytes = 0;
    std::uint64_t lastPlayback = 0;
    std::vector<Slot> slots;
    // The one streamed playback the mixer allows at a time; a new one
    // replaces it.
    Mix_Music* music = nullptr;
    std::shared_ptr<const SdlSound> musicSound;  // keeps the file alive while it streams
    std::uint64_t musicPlayback = 0;

    // The device runs only while something plays: paused, the mixer does no work.
    void pauseIfSilent() {
        if (Mix_Playing(-1) == 0 && !Mix_PlayingMusic()) SDL_PauseAudio(1);
    }

    bool owns(int channel, std::uint64_t playback) const {
        if (channel == MUSIC_CHANNEL) return music && musicPlayback == playback;
        return channel >= 0 && channel < int(slots.size()) && slots[channel].playback == playback;
    }
    void releaseMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        musicSound.reset();
    }
};

namespace {

class SdlChannel final : public SoundChannel {
public:
    SdlChannel(std::weak_ptr<SdlAudio::State> state, int channel, std::uint64_t playback)
        : _state(std::move(state)), _channel(channel), _playback(playback) {}

    void stop() override {
        auto s = _state.lock();
        if (!s || !s->owns(_channel, _playback)) return;
        if (_channel == MUSIC_CHANNEL) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(_channel);
        }
        s->pauseIfSilent();
    }
    bool playing() const override {
        auto s = _state.lock();
        if (!s || !s->owns(_channel, _playback)) return false;
        return (_channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(_channel)) != 0;
    }

private:
    std::weak_ptr<SdlAudio::State> _state;
    int _channel;
    std::uint64_t _playback;
};

std::shared_ptr<const Sound> decodeStreamed(const SdlAudio::State* owner, std::span<const std::uint8_t> encoded) {
    // Only the headers are read here, to refuse what will not play and to
    // know the length.
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 0) : nullptr;
    if (!music) {
        if (rw) SDL_RWclose(rw);
        throw std::runtime_error(std::string("cannot decode sound: ") + Mix_GetError());
    }
    auto sound = std::make_shared<SdlSound>();
    sound->owner = owner;
    sound->encoded.assign(encoded.begin(), encoded.end());
    sound->streamedLengthMs = std::max(0.0, Mix_MusicDuration(music) * 1000.0);
    Mix_FreeMusic(music);
    SDL_RWclose(rw);
    return sound;
}

std::unique_ptr<SoundChannel> playStreamed(const std::shared_ptr<SdlAudio::State>& state,
                                           const std::shared_ptr<const SdlSound>& s, double startMs, int repeatCount,
                                           double volume) {
    SdlAudio::State& st = *state;
    st.releaseMusic();
    const double start = std::isfinite(startMs) && startMs > 0 ? startMs : 0;
    if (start >= s->lengthMs()) return std::make_unique<SdlChannel>(state, -1, 0);

    SDL_RWops* rw = SDL_RWFromConstMem(s->encoded.data(), static_cast<int>(s->encoded.size()));
    st.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;  // the mixer closes rw with the music
    if (!st.music) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        return std::make_unique<SdlChannel>(state, -1, 0);
    }
    st.musicSound = s;
    st.musicPlayback = ++st.lastPlayback;
    double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    Mix_VolumeMusic(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    // The music player counts plays, not extra plays, and takes 0 as 1.
    const int plays = std::max(repeatCount, 0) + 1;
    if (Mix_PlayMusic(st.music, plays) < 0 || (start > 0 && Mix_SetMusicPosition(start / 1000.0) < 0)) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        st.releaseMusic();
        return std::make_unique<SdlChannel>(state, -1, 0);
    }
    return std::make_unique<SdlChannel>(state, MUSIC_CHANNEL, st.musicPlayback);
}

}  // namespace

SdlAudio::SdlAudio(Output output) : _state(std::make_shared<State>()) {
    if (instanceExists()) throw std::logic_error("only one SdlAudio can be open at a time");
    std::string error;
    if (output == Output::Device) {
        error = openMixer(BUFFER_SAMPLES);
        if (!error.empty()) log("audio: no sound device (" + error + "); using the dummy driver");
    }
    if (output == Output::Dummy || !error.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // A device that failed to open falls back here and keeps the quiet buffer.
        error = openMixer(output == Output::Dummy ? DUMMY_BUFFER_SAMPLES : BUFFER_SAMPLES);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!error.empty()) throw std::runtime_error("audio: cannot open the dummy driver: " + error);
    }
    instanceExists() = true;
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    Mix_QuerySpec(&_state->frequency, &format, &_state->channels);
    _state->frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * _state->channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    _state->driver = driver ? driver : "";
    _state->slots.resize(Mix_AllocateChannels(INITIAL_CHANNELS));
}

SdlAudio::~SdlAudio() {
    _state->releaseMusic();
    Mix_HaltChannel(-1);
    for (auto& slot : _state->slots) {
        if (slot.view) Mix_FreeChunk(slot.view);
    }
    _state.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    instanceExists() = false;
}

std::shared_ptr<AudioBackend> SdlAudio::open(Output output) {
    try {
        return std::make_shared<SdlAudio>(output);
    } catch (const std::runtime_error& e) {
        log(std::string(e.what()) + "; the game runs without sound");
        return std::make_shared<SilentAudio>();
    }
}

std::shared_ptr<const Sound> SdlAudio::decode(std::span<const std::uint8_t> encoded) {
    if (encoded.empty()) throw std::runtime_error("cannot decode sound: no data");
    if (encoded.size() > size_t(std::numeric_limits<int>::max())) throw std::runtime_error("cannot decode sound: too large");
    if (encoded.size() >= STREAM_FROM_BYTES && isOgg(encoded)) return decodeStreamed(_state.get(), encoded);
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    // Closed here rather than by the mixer, which leaks it on unknown data.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) throw std::runtime_error(std::string("cannot decode sound: ") + Mix_GetError());
    auto sound = std::make_shared<SdlSound>();
    sound->owner = _state.get();
    sound->pcm.assign(chunk->abuf, chunk->abuf + chunk->alen);
    sound->frameBytes = _state->frameBytes;
    sound->frequency = _state->frequency;
    Mix_FreeChunk(chunk);
    return sound;
}

std::unique_ptr<SoundChannel> SdlAudio::play(const std::shared_ptr<const Sound>& sound, double startMs,
                                             int repeatCount, double volume) {
    auto s = std::dynamic_pointer_cast<const SdlSound>(sound);
    if (!s || s->owner != _state.get()) {
        throw std::invalid_argument("the sound was not decoded by this audio backend");
    }
    SDL_PauseAudio(0);
    if (s->streamed()) {
        auto channel = playStreamed(_state, s, startMs, repeatCount, volume);
        _state->pauseIfSilent();
        return channel;
    }
    State& st = *_state;
    double startFrames = std::isfinite(startMs) && startMs > 0 ? std::floor(startMs * st.frequency / 1000) : 0;
    if (startFrames * st.frameBytes >= double(s->pcm.size())) {
        return std::make_unique<SdlChannel>(_state, -1, 0);
    }
    size_t offset = static_cast<size_t>(startFrames) * st.frameBytes;

    int channel = 0;
    while (channel < int(st.slots.size()) && Mix_Playing(channel)) ++channel;
    if (channel == int(st.slots.size())) {
        st.slots.resize(Mix_AllocateChannels(int(st.slots.size()) * 2));
        if (channel >= int(st.slots.size())) return std::make_unique<SdlChannel>(_state, -1, 0);
    }
    State::Slot& slot = st.slots[channel];
    if (slot.view) Mix_FreeChunk(slot.view);  // its playback has ended
    slot.view = Mix_QuickLoad_RAW(const_cast<Uint8*>(s->pcm.data() + offset),
                                  static_cast<Uint32>(s->pcm.size() - offset));
    slot.sound = s;
    slot.playback = ++st.lastPlayback;

    double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    // Mix_PlayChannel's loops are extra plays, as repeatCount is; -1 would
    // loop for ever, which no caller may ask for.
    if (!slot.view || Mix_PlayChannel(channel, slot.view, std::max(repeatCount, 0)) < 0) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        return std::make_unique<SdlChannel>(_state, -1, 0);
    }
    return std::make_unique<SdlChannel>(_state, channel, slot.playback);
}

void SdlAudio::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _state->pauseIfSilent();
}

const std::string& SdlAudio::driver() const { return _state->driver; }
int SdlAudio::frequency() const { return _state->frequency; }
int SdlAudio::outputChannels() const { return _state->channels; }
int SdlAudio::mixerChannels() const { return static_cast<int>(_state->slots.size()); }

}  // namespace platform
