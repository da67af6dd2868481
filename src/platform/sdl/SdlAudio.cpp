#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/PcmCacheFile.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/VorbisDecoder.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int INITIAL_CHANNELS = 16;
// OGG files at least this long are music: played one at a time, streamed
// until decoded whole off the start's path. Decoding a minute of music into
// memory costs more than the rest of start-up together.
constexpr size_t STREAM_FROM_BYTES = 64 * 1024;
// The handle's channel number of the music player.
constexpr int MUSIC_CHANNEL = -2;
// The web build has no threads (its page plays sound through the browser's
// own audio): there the device stays open and the music streams.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif
// After the first screen, its next frames and the first touches come before
// the decoding (a phone may have one or two cores).
constexpr auto DECODE_AFTER = std::chrono::milliseconds(500);
// How often the worker looks again while effects still sound without music.
constexpr auto RECHECK_SOUNDING = std::chrono::milliseconds(250);

using ChunkPtr = std::shared_ptr<Mix_Chunk>;

// The music's decoded samples: in the cache folder's file, read as they
// play, or in memory where that folder cannot be written.
struct MusicSamples {
    ChunkPtr memory;
    std::unique_ptr<PcmCacheFile> file;
    Uint32 size() const { return file ? file->size() : memory->alen; }
};
using SamplesPtr = std::shared_ptr<const MusicSamples>;

struct SdlSound final : Sound {
    const SdlAudio::State* owner = nullptr;
    std::vector<Uint8> pcm;  // an effect's samples in the output format
    bool music = false;
    double musicLengthMs = 0;
    int frameBytes = 4;
    int frequency = 44100;
    // Music: the file until its samples are found or decoded, then those.
    // Guarded by the owner's mutex.
    mutable std::vector<Uint8> encoded;
    mutable SamplesPtr decoded;
    mutable bool decodeAsked = false;
    double lengthMs() const override {
        return music ? musicLengthMs : pcm.size() / double(frameBytes) * 1000.0 / frequency;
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
// Samples per buffer: the mixer wakes about five times a second, and an
// effect starts within a buffer (186 ms).
constexpr int BUFFER_SAMPLES = 4096;
// The music's own device needs no quick start: a buffer of 0.74 s wakes its
// thread 1.35 times a second.
constexpr int MUSIC_BUFFER_SAMPLES = 16384;
// Asked-for dummy output (headless runs, tests) plays nothing, so it need not
// be quiet; but closing the device waits for SDL's dummy thread to finish
// sleeping for up to two buffers, which at 4096 samples kept every headless
// run alive 0.5 s after its last command.
constexpr int DUMMY_BUFFER_SAMPLES = 512;

int mixVolume(double volume) {
    const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudio::State {
    struct Slot {
        std::uint64_t playback = 0;
        std::shared_ptr<const SdlSound> sound;  // keeps the samples alive while they play
        Mix_Chunk* view = nullptr;              // a window on sound->pcm from the start position
    };
    // The music playing from its decoded samples, mixed by the audio thread
    // in place of the mixer's music player.
    struct FromMemory {
        mutable std::mutex mutex;  // between the audio thread and the rest; held for no mixer call
        SamplesPtr samples;
        Uint32 offset = 0;  // bytes into the samples of the next frame to mix
        int playsLeft = 0;  // the current play included
        int volume = 0;
        bool playing = false;
        // The stream hands over: the audio thread takes the position it reached.
        bool fromStream = false;
        Uint64 streamStartFrame = 0;
        // The music device mixes it, and the mixer's hook leaves it out.
        bool onDevice = false;
        // The music device's next buffer takes it over from the mixer's hook;
        // while the mixer plays on, that buffer first waits for the mixer's
        // last buffer to be heard.
        bool takeOver = false;
        bool mixerPlaysOn = false;
    };
    enum class MusicSource { None, Stream, Memory };

    // Everything below but the audio thread's own, and every mixer call
    // made outside the audio thread. Never taken by the audio thread.
    mutable std::mutex mutex;
    std::condition_variable changed;

    std::string driver;
    int frequency = 0;
    int channels = 0;
    Uint16 format = AUDIO_S16SYS;
    int frameBytes = 0;
    int bufferSamples = BUFFER_SAMPLES;
    bool open = false;
    bool closing = false;
    Clock::duration closeWhenSilentFor{};
    Clock::time_point soundedLast = Clock::now();

    std::uint64_t lastPlayback = 0;
    std::vector<Slot> slots;

    // The one music playback the mixer allows at a time; a new one replaces it.
    MusicSource musicSource = MusicSource::None;
    Mix_Music* stream = nullptr;
    std::shared_ptr<const SdlSound> musicSound;  // keeps the file or samples alive while they play
    std::uint64_t musicPlayback = 0;
    int musicPlays = 0;
    int musicVolume = 0;
    Uint64 musicStartFrame = 0;
    FromMemory fromMemory;
    // Counted by the mixer's audio thread: frames the stream has played
    // since it started.
    std::atomic<Uint64> framesStreamed = 0;
    std::atomic<bool> restartStreamCount = false;
    // When the mixer's audio thread last mixed a buffer (steady clock, ns).
    std::atomic<std::int64_t> mixedAt = 0;

    // The music from its samples moves to a device of its own once effects
    // have been silent for `closeWhenSilentFor`, so that the mixer's device,
    // with the short buffers effects need, can close while the music plays.
    SDL_AudioDeviceID musicDevice = 0;  // open, perhaps paused until the worker closes it
    bool musicOnDevice = false;         // the music plays there (or is to)
    bool musicDeviceClosing = false;
    Uint8 musicDeviceSilence = 0;
    // A driver that opens one device at a time (SDL's dummy, ALSA's hardware
    // without a mixing plug-in): once an effect has found the mixer's device
    // refused beside the music's, both share the mixer's device for good.
    bool shareOneDevice = false;
    bool backToMixer = false;  // the worker moves the music into the mixer

    bool decodeInBackground = false;
    Clock::time_point decodeFrom;
    std::filesystem::path cacheFolder;  // none: the samples stay in memory
    bool cacheRefusedLogged = false;    // the worker's
    std::shared_ptr<const SdlSound> toDecode;
    std::thread worker;
    bool working = false;
    bool quitting = false;

    bool musicPlaying() const {
        if (musicSource == MusicSource::Stream) return Mix_PlayingMusic() != 0;
        if (musicSource == MusicSource::Memory) {
            std::lock_guard lock(fromMemory.mutex);
            return fromMemory.playing;
        }
        return false;
    }
    bool owns(int channel, std::uint64_t playback) const {
        if (channel == MUSIC_CHANNEL) return musicSource != MusicSource::None && musicPlayback == playback;
        return open && channel >= 0 && channel < int(slots.size()) && slots[channel].playback == playback;
    }

    void releaseMusic() {
        if (stream) {
            Mix_HaltMusic();
            Mix_FreeMusic(stream);
            stream = nullptr;
        }
        SamplesPtr samples;  // freed outside the lock the audio thread takes: freeing locks the device
        if (musicSource == MusicSource::Memory) {
            std::lock_guard lock(fromMemory.mutex);
            fromMemory.playing = false;
            samples = std::move(fromMemory.samples);
        }
        if (musicOnDevice) {
            // Silent from its next buffer on; the worker closes it, which
            // on most drivers also drops the buffer still to be heard.
            musicOnDevice = false;
            SDL_PauseAudioDevice(musicDevice, 1);
        }
        musicSource = MusicSource::None;
        musicSound.reset();
    }

    // With the mutex held: the music's own device opened, paused.
    bool openMusicDevice() {
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = format;
        want.channels = Uint8(channels);
        want.samples = MUSIC_BUFFER_SAMPLES;
        want.callback = mixOnMusicDevice;
        want.userdata = this;
        SDL_AudioSpec got{};
        musicDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        musicDeviceSilence = got.silence;
        return musicDevice != 0;
    }

    // With `lock` held; it is let go while SDL waits for the device's thread.
    void closeMusicDevice(std::unique_lock<std::mutex>& lock) {
        const SDL_AudioDeviceID device = std::exchange(musicDevice, 0);
        musicOnDevice = false;
        musicDeviceClosing = true;
        lock.unlock();
        SDL_CloseAudioDevice(device);
        lock.lock();
        musicDeviceClosing = false;
        changed.notify_all();
    }

    // With the mutex held: the music's device, open, plays what fromMemory
    // holds from its offset.
    void playOnMusicDevice() {
        {
            std::lock_guard memory(fromMemory.mutex);
            fromMemory.onDevice = true;
            fromMemory.takeOver = false;
        }
        if (open) Mix_HookMusic(nullptr, nullptr);
        musicOnDevice = true;
        SDL_PauseAudioDevice(musicDevice, 0);
    }

    // The worker, with `lock` held: the music playing in the mixer's hook
    // moves to its own device. Beside the mixer's device where the driver
    // allows, without a break; else the mixer's device closes first, and
    // the music goes on from where the mixer had mixed it to (most drivers
    // play out what they hold when closed; SDL's dummy drops it).
    void moveMusicToItsDevice(std::unique_lock<std::mutex>& lock) {
        const bool beside = openMusicDevice();
        if (!beside) {
            closeDevice(lock, true);
            if (musicSource != MusicSource::Memory) return;  // stopped meanwhile
            if (!openMusicDevice()) {
                shareOneDevice = true;
                log(std::string("audio: the music's own device does not open (") + SDL_GetError() +
                    "); it plays beside the effects");
                reopenWithMusic();
                return;
            }
        }
        {
            std::lock_guard memory(fromMemory.mutex);
            fromMemory.takeOver = true;
            fromMemory.mixerPlaysOn = beside;
        }
        musicOnDevice = true;
        SDL_PauseAudioDevice(musicDevice, 0);
        // The mixer's last buffers are heard before it closes.
        if (beside) soundedLast = Clock::now() - closeWhenSilentFor + 2 * bufferDuration();
    }

    // The worker, with `lock` held, after an effect found the mixer's device
    // refused beside the music's: the music moves back into the mixer.
    void moveMusicBackToMixer(std::unique_lock<std::mutex>& lock) {
        backToMixer = false;
        {
            std::lock_guard memory(fromMemory.mutex);
            fromMemory.onDevice = false;
            fromMemory.takeOver = false;
        }
        if (musicDevice) closeMusicDevice(lock);
        reopenWithMusic();
    }

    // With the mutex held: the mixer's device (again, unless a play opened
    // it meanwhile), with the music from its samples in the hook.
    void reopenWithMusic() {
        if (!open) {
            const std::string error = openDevice();
            if (!error.empty()) {
                log("audio: cannot open the sound device again (" + error + ")");
                releaseMusic();
                return;
            }
        }
        if (musicSource == MusicSource::Memory) Mix_HookMusic(mixFromMemory, this);
    }

    Clock::duration bufferDuration() const {
        return std::chrono::microseconds(std::int64_t(bufferSamples) * 1000000 / std::max(frequency, 1));
    }

    // SDL's audio subsystem is up, with the driver it keeps.
    std::string openDevice() {
        // Reopened, the mixer keeps the first format: the effects are decoded in it.
        const bool first = frequency == 0;
        const int result = first ? Mix_OpenAudio(OUTPUT_FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, bufferSamples)
                                 : Mix_OpenAudioDevice(frequency, format, channels, bufferSamples, nullptr, 0);
        if (result != 0) return Mix_GetError();
        if (first) {
            Mix_QuerySpec(&frequency, &format, &channels);
            frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        }
        open = true;
        soundedLast = Clock::now();
        if (!slots.empty()) Mix_AllocateChannels(int(slots.size()));
        Mix_SetPostMix(countStreamed, this);
        return {};
    }

    // Before a play or a decode, with `lock` held: false when the device
    // cannot be opened again.
    bool ensureOpen(std::unique_lock<std::mutex>& lock) {
        changed.wait(lock, [this] { return !closing; });
        if (open) return true;
        const std::string error = openDevice();
        if (error.empty()) return true;
        // A driver of one device at a time opens the mixer's only once the
        // music's has closed, which takes up to two of its buffers (1.5 s):
        // no caller waits for that, the sound is lost.
        if (musicDeviceClosing) return false;
        if (musicOnDevice && !shareOneDevice) {
            // This sound is lost; the next ones find the mixer's device open.
            shareOneDevice = true;
            backToMixer = true;
            log("audio: the sound device does not open twice (" + error +
                "); music and effects share one from now on");
            wake();
            return false;
        }
        log("audio: cannot open the sound device again (" + error + ")");
        return false;
    }

    // With the music kept, it stays where it plays (its own device, or,
    // for the worker moving it there, in the samples' state).
    void closeDevice(std::unique_lock<std::mutex>& lock, bool keepMusic = false) {
        if (!keepMusic && !musicOnDevice) releaseMusic();
        Mix_HaltChannel(-1);
        for (auto& slot : slots) {
            if (slot.view) Mix_FreeChunk(slot.view);
            slot = {};
        }
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        closing = true;
        lock.unlock();
        Mix_CloseAudio();  // waits for the audio thread's buffer
        lock.lock();
        closing = false;
        open = false;
        changed.notify_all();
    }

    // With the mutex held: the worker looks at what is to do.
    void wake() {
        if (!HAS_THREADS) return;
        if (working) {
            changed.notify_all();
            return;
        }
        if (worker.joinable()) worker.join();  // it has nothing left to do but end
        working = true;
        worker = std::thread([this] { work(); });
    }

    // The worker: decodes what was asked, and closes the device once nothing
    // has played for a while; it ends while music plays (a stop wakes it
    // again) or once the device is closed.
    void work() {
        std::unique_lock lock(mutex);
        while (!quitting) {
            if (toDecode && Clock::now() < decodeFrom) {
                changed.wait_until(lock, decodeFrom);
                continue;
            }
            if (toDecode) {
                auto sound = toDecode;
                const PcmCacheFile::Format output{frequency, format, channels};
                lock.unlock();
                SamplesPtr samples = samplesOf(*sound, output);
                lock.lock();
                toDecode.reset();
                if (samples) handOver(sound, std::move(samples));
#if defined(__GLIBC__)
                // The decoder's buffers go back to the system, not to this
                // thread's heap, which nothing else uses.
                malloc_trim(0);
#endif
                continue;
            }
            if (backToMixer) {
                moveMusicBackToMixer(lock);
                continue;
            }
            if (musicDevice && !musicOnDevice) {
                closeMusicDevice(lock);
                continue;
            }
            if (!open || closing) break;
            const bool musicInMixer = !musicOnDevice && musicPlaying();
            if (musicInMixer) {
                // Where it cannot move, the mixer plays it on; a stop wakes the worker.
                if (shareOneDevice || musicSource != MusicSource::Memory) break;
                if (streamPositionPending()) {
                    changed.wait_for(lock, RECHECK_SOUNDING);
                    continue;
                }
            }
            if (Mix_Playing(-1) > 0) {
                soundedLast = Clock::now();
                changed.wait_for(lock, RECHECK_SOUNDING);
                continue;
            }
            const auto closeAt = soundedLast + closeWhenSilentFor;
            if (Clock::now() >= closeAt) {
                if (musicInMixer) {
                    moveMusicToItsDevice(lock);
                } else {
                    closeDevice(lock);
                }
                continue;
            }
            changed.wait_until(lock, closeAt);
        }
        working = false;
        lock.unlock();
        // SDL keeps an error it set here (a device refused) in this thread's
        // storage, which it frees by itself only for threads it made.
        SDL_TLSCleanup();
    }

    // Off every lock: the music's file read whole into the output format.
    static ChunkPtr decodeWhole(const SdlSound& sound) {
        SDL_RWops* rw = SDL_RWFromConstMem(sound.encoded.data(), static_cast<int>(sound.encoded.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!chunk || chunk->alen == 0) {
            log(std::string("audio: cannot decode the music whole (") + Mix_GetError() + "); it streams on");
            if (chunk) Mix_FreeChunk(chunk);
            return nullptr;
        }
        return ChunkPtr(chunk, Mix_FreeChunk);
    }

    // The worker, off every lock: the samples from the cache folder, else
    // decoded into it, else decoded into memory.
    SamplesPtr samplesOf(const SdlSound& sound, PcmCacheFile::Format output) {
        if (!cacheFolder.empty()) {
            if (auto file = PcmCacheFile::find(cacheFolder, sound.encoded, output)) {
                return std::make_shared<MusicSamples>(MusicSamples{nullptr, std::move(file)});
            }
#if !defined(__EMSCRIPTEN__)
            try {
                return std::make_shared<MusicSamples>(MusicSamples{nullptr, decodeIntoFile(sound, output)});
            } catch (const std::runtime_error& e) {
                if (!std::exchange(cacheRefusedLogged, true)) log(std::string("audio: ") + e.what() + "; the music plays from memory");
            }
#endif
        }
        ChunkPtr chunk = decodeWhole(sound);
        return chunk ? std::make_shared<MusicSamples>(MusicSamples{std::move(chunk), nullptr}) : nullptr;
    }

#if !defined(__EMSCRIPTEN__)
    // The worker: the music decoded a piece at a time into the cache folder
    // (the mixer would decode it whole into memory first).
    std::unique_ptr<PcmCacheFile> decodeIntoFile(const SdlSound& sound, PcmCacheFile::Format output) const {
        VorbisDecoder decoder(sound.encoded);
        PcmCacheFile::Writer writer(cacheFolder, sound.encoded, output);
        std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> convert(nullptr, SDL_FreeAudioStream);
        if (decoder.frequency() != output.frequency || decoder.channels() != output.channels ||
            output.sampleFormat != AUDIO_S16SYS) {
            convert.reset(SDL_NewAudioStream(AUDIO_S16SYS, Uint8(decoder.channels()), decoder.frequency(),
                                             output.sampleFormat, Uint8(output.channels), output.frequency));
            if (!convert) throw std::runtime_error(std::string("cannot convert the music: ") + SDL_GetError());
        }
        std::array<std::int16_t, 8192> piece;
        std::array<std::uint8_t, 16384> converted;
        const auto drain = [&] {
            int got = 0;
            while ((got = SDL_AudioStreamGet(convert.get(), converted.data(), int(converted.size()))) > 0) {
                writer.append({converted.data(), size_t(got)});
            }
        };
        for (auto samples = decoder.next(piece); !samples.empty(); samples = decoder.next(piece)) {
            const std::span bytes(reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes());
            if (!convert) {
                writer.append(bytes);
                continue;
            }
            if (SDL_AudioStreamPut(convert.get(), bytes.data(), int(bytes.size())) != 0) {
                throw std::runtime_error(std::string("cannot convert the music: ") + SDL_GetError());
            }
            drain();
        }
        if (convert) {
            SDL_AudioStreamFlush(convert.get());
            drain();
        }
        return writer.finish();
    }
#endif

    // With the mutex held: the samples replace the file, and a stream of
    // that sound still playing moves over to them.
    void handOver(const std::shared_ptr<const SdlSound>& sound, SamplesPtr samples) {
        // A stream that has ended goes with the file it reads.
        if (musicSource == MusicSource::Stream && musicSound == sound && !Mix_PlayingMusic()) releaseMusic();
        if (musicSource == MusicSource::Stream && musicSound == sound) {
            SamplesPtr earlier;
            {
                std::lock_guard memory(fromMemory.mutex);
                earlier = std::exchange(fromMemory.samples, samples);
                fromMemory.playsLeft = musicPlays;
                fromMemory.volume = musicVolume;
                fromMemory.streamStartFrame = musicStartFrame;
                fromMemory.fromStream = true;
                fromMemory.onDevice = false;
                fromMemory.takeOver = false;
                fromMemory.playing = true;
            }
            // From the next buffer on the hook plays in the stream's place;
            // halting the stream after that leaves no buffer without music.
            Mix_HookMusic(mixFromMemory, this);
            Mix_HaltMusic();
            Mix_FreeMusic(stream);
            stream = nullptr;
            musicSource = MusicSource::Memory;
        }
        sound->decoded = std::move(samples);
        std::vector<Uint8>().swap(sound->encoded);
    }

    // Starts `sound` from its decoded samples; the mutex held.
    void playFromMemory(const std::shared_ptr<const SdlSound>& sound, Uint64 startFrame, int plays, int volume) {
        SamplesPtr earlier;
        {
            std::lock_guard memory(fromMemory.mutex);
            earlier = std::exchange(fromMemory.samples, sound->decoded);
            fromMemory.offset = static_cast<Uint32>(startFrame * frameBytes);
            fromMemory.playsLeft = plays;
            fromMemory.volume = volume;
            fromMemory.fromStream = false;
            fromMemory.onDevice = false;
            fromMemory.takeOver = false;
            fromMemory.playing = true;
        }
        musicSource = MusicSource::Memory;
        // The music's own device, while still open, plays it again at once;
        // while it closes and the mixer's cannot open beside it, the worker
        // opens the mixer's after it.
        if (musicDevice && !musicDeviceClosing) {
            playOnMusicDevice();
        } else if (open) {
            Mix_HookMusic(mixFromMemory, this);
        } else {
            backToMixer = true;
            wake();
        }
    }

    bool streamPositionPending() const {
        std::lock_guard memory(fromMemory.mutex);
        return fromMemory.fromStream;
    }

    // The mixer's audio thread, after each buffer is mixed.
    static void SDLCALL countStreamed(void* state, Uint8*, int len) {
        auto& st = *static_cast<State*>(state);
        if (st.restartStreamCount.exchange(false)) st.framesStreamed = 0;
        if (Mix_PlayingMusic()) st.framesStreamed += Uint64(len / st.frameBytes);
        st.mixedAt = Clock::now().time_since_epoch().count();
    }

    // Music is mixed first, into silence: at full volume that is a copy.
    void mixMusic(Uint8* out, const Uint8* samples, Uint32 n, int volume) const {
        if (volume == MIX_MAX_VOLUME) {
            std::memcpy(out, samples, n);
        } else {
            SDL_MixAudioFormat(out, samples, format, n, volume);
        }
    }

    // The audio thread's music player for decoded samples. The lock it
    // takes is held elsewhere only to change what plays, never around file
    // I/O: the cache file is opened and checked on the worker, and only this
    // thread reads it (from the page cache, as a rule).
    static void SDLCALL mixFromMemory(void* state, Uint8* out, int len) {
        auto& st = *static_cast<State*>(state);
        std::lock_guard lock(st.fromMemory.mutex);
        if (!st.fromMemory.onDevice) st.mixSamples(out, len);
    }

    // The music device's audio thread. Taking over from the mixer's hook,
    // the music goes on from the frame the hook had reached; while the
    // mixer's device still plays, after about what it has yet to be heard
    // (a buffer, less the time since it was mixed).
    static void SDLCALL mixOnMusicDevice(void* state, Uint8* out, int len) {
        auto& st = *static_cast<State*>(state);
        auto& m = st.fromMemory;
        std::memset(out, st.musicDeviceSilence, size_t(len));
        std::lock_guard lock(m.mutex);
        if (std::exchange(m.takeOver, false)) {
            m.onDevice = true;
            if (std::exchange(m.mixerPlaysOn, false)) {
                const auto since = Clock::now().time_since_epoch() - Clock::duration(st.mixedAt.load());
                const auto unheard = std::max(st.bufferDuration() - since, Clock::duration::zero());
                const auto frames = std::chrono::duration_cast<std::chrono::microseconds>(unheard).count() *
                                    st.frequency / 1000000;
                const int lead = std::min(static_cast<int>(frames) * st.frameBytes, len);
                out += lead;
                len -= lead;
            }
        }
        if (m.onDevice) st.mixSamples(out, len);
    }

    // Either audio thread, with fromMemory's lock held: the samples' next
    // `len` bytes mixed into silence.
    void mixSamples(Uint8* out, int len) {
        auto& m = fromMemory;
        if (!m.playing || !m.samples) return;
        const Uint32 length = m.samples->size();
        if (m.fromStream) {
            // Repeats of music start from its beginning, the first play from
            // where it was asked to.
            m.fromStream = false;
            const Uint64 frames = length / frameBytes;
            const Uint64 reached = m.streamStartFrame + framesStreamed;
            m.playsLeft -= static_cast<int>(std::min<Uint64>(reached / frames, std::numeric_limits<int>::max()));
            m.offset = static_cast<Uint32>(reached % frames * frameBytes);
            m.playing = m.playsLeft > 0;
        }
        while (len > 0 && m.playing) {
            const Uint32 n = std::min(length - m.offset, static_cast<Uint32>(len));
            if (!m.samples->file) {
                mixMusic(out, m.samples->memory->abuf + m.offset, n, m.volume);
            } else if (m.volume == MIX_MAX_VOLUME) {
                m.samples->file->read(m.offset, out, n);
            } else {
                Uint8 read[4096];
                for (Uint32 done = 0; done < n;) {
                    const Uint32 piece = std::min<Uint32>(sizeof read, n - done);
                    m.samples->file->read(m.offset + done, read, piece);
                    mixMusic(out + done, read, piece, m.volume);
                    done += piece;
                }
            }
            out += n;
            len -= static_cast<int>(n);
            m.offset += n;
            if (m.offset >= length) {
                m.offset = 0;
                m.playing = --m.playsLeft > 0;
            }
        }
    }
};

namespace {

class SdlChannel final : public SoundChannel {
public:
    SdlChannel(std::weak_ptr<SdlAudio::State> state, int channel, std::uint64_t playback)
        : _state(std::move(state)), _channel(channel), _playback(playback) {}

    void stop() override {
        auto s = _state.lock();
        if (!s) return;
        std::lock_guard lock(s->mutex);
        if (!s->owns(_channel, _playback)) return;
        if (_channel == MUSIC_CHANNEL) {
            s->releaseMusic();
        } else {
            Mix_HaltChannel(_channel);
        }
        s->wake();
    }
    bool playing() const override {
        auto s = _state.lock();
        if (!s) return false;
        std::lock_guard lock(s->mutex);
        if (!s->owns(_channel, _playback)) return false;
        return _channel == MUSIC_CHANNEL ? s->musicPlaying() : Mix_Playing(_channel) != 0;
    }

private:
    std::weak_ptr<SdlAudio::State> _state;
    int _channel;
    std::uint64_t _playback;
};

std::unique_ptr<SoundChannel> silentChannel(const std::shared_ptr<SdlAudio::State>& state) {
    return std::make_unique<SdlChannel>(state, -1, 0);
}

std::shared_ptr<const Sound> decodeMusic(const SdlAudio::State* owner, std::span<const std::uint8_t> encoded) {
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
    sound->music = true;
    sound->encoded.assign(encoded.begin(), encoded.end());
    sound->musicLengthMs = std::max(0.0, Mix_MusicDuration(music) * 1000.0);
    Mix_FreeMusic(music);
    SDL_RWclose(rw);
    return sound;
}

// With the state's mutex held and the device open.
std::unique_ptr<SoundChannel> playMusic(const std::shared_ptr<SdlAudio::State>& state,
                                        const std::shared_ptr<const SdlSound>& s, double startMs, int repeatCount,
                                        double volume) {
    SdlAudio::State& st = *state;
    st.releaseMusic();
    const double start = std::isfinite(startMs) && startMs > 0 ? startMs : 0;
    if (start >= s->lengthMs()) return silentChannel(state);
    // The music player counts plays, not extra plays, and takes 0 as 1.
    const int plays = std::max(repeatCount, 0) + 1;
    const auto startFrame = static_cast<Uint64>(std::floor(start * st.frequency / 1000));
    if (s->decoded) {
        if (startFrame * st.frameBytes >= s->decoded->size()) return silentChannel(state);
        st.musicSound = s;
        st.musicPlayback = ++st.lastPlayback;
        st.playFromMemory(s, startFrame, plays, mixVolume(volume));
        return std::make_unique<SdlChannel>(state, MUSIC_CHANNEL, st.musicPlayback);
    }

    SDL_RWops* rw = SDL_RWFromConstMem(s->encoded.data(), static_cast<int>(s->encoded.size()));
    st.stream = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;  // the mixer closes rw with the music
    if (!st.stream) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        return silentChannel(state);
    }
    Mix_HookMusic(nullptr, nullptr);  // the mixer's own player again
    st.musicSource = SdlAudio::State::MusicSource::Stream;
    st.musicSound = s;
    st.musicPlayback = ++st.lastPlayback;
    st.musicPlays = plays;
    st.musicVolume = mixVolume(volume);
    st.musicStartFrame = startFrame;
    Mix_VolumeMusic(st.musicVolume);
    st.restartStreamCount = true;
    if (Mix_PlayMusic(st.stream, plays) < 0 || (start > 0 && Mix_SetMusicPosition(start / 1000.0) < 0)) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        st.releaseMusic();
        return silentChannel(state);
    }
    if (st.decodeInBackground && !s->decodeAsked) {
        s->decodeAsked = true;
        st.toDecode = s;
        st.wake();
    }
    return std::make_unique<SdlChannel>(state, MUSIC_CHANNEL, st.musicPlayback);
}

}  // namespace

namespace {

// SDL's audio subsystem with the driver it chooses now, and the mixer on it.
std::string openMixer(SdlAudio::State& st) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    std::string error = st.openDevice();
    if (!error.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
}

}  // namespace

SdlAudio::SdlAudio(Output output, std::chrono::milliseconds closeWhenSilentFor, std::filesystem::path cacheFolder)
    : _state(std::make_shared<State>()) {
    if (instanceExists()) throw std::logic_error("only one SdlAudio can be open at a time");
    State& st = *_state;
    st.closeWhenSilentFor = closeWhenSilentFor;
    st.cacheFolder = std::move(cacheFolder);
    std::string error;
    if (output == Output::Device) {
        error = openMixer(st);
        if (!error.empty()) log("audio: no sound device (" + error + "); using the dummy driver");
    }
    if (output == Output::Dummy || !error.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // A device that failed to open falls back here and keeps the quiet buffer.
        if (output == Output::Dummy) st.bufferSamples = DUMMY_BUFFER_SAMPLES;
        error = openMixer(st);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!error.empty()) throw std::runtime_error("audio: cannot open the dummy driver: " + error);
    }
    instanceExists() = true;
    Mix_Init(MIX_INIT_OGG);
    const char* driver = SDL_GetCurrentAudioDriver();
    st.driver = driver ? driver : "";
    st.slots.resize(Mix_AllocateChannels(INITIAL_CHANNELS));
    std::lock_guard lock(st.mutex);
    st.wake();  // closes the device if nothing comes to play
}

SdlAudio::~SdlAudio() {
    State& st = *_state;
    {
        std::lock_guard lock(st.mutex);
        st.quitting = true;
        st.changed.notify_all();
    }
    if (st.worker.joinable()) st.worker.join();
    {
        std::unique_lock lock(st.mutex);
        st.releaseMusic();
        if (st.musicDevice) st.closeMusicDevice(lock);
        if (st.open) st.closeDevice(lock);
    }
    _state.reset();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    instanceExists() = false;
}

std::shared_ptr<AudioBackend> SdlAudio::open(Output output, std::filesystem::path cacheFolder) {
    try {
        return std::make_shared<SdlAudio>(output, CLOSE_WHEN_SILENT_FOR, std::move(cacheFolder));
    } catch (const std::runtime_error& e) {
        log(std::string(e.what()) + "; the game runs without sound");
        return std::make_shared<SilentAudio>();
    }
}

std::shared_ptr<const Sound> SdlAudio::decode(std::span<const std::uint8_t> encoded) {
    if (encoded.empty()) throw std::runtime_error("cannot decode sound: no data");
    if (encoded.size() > size_t(std::numeric_limits<int>::max())) throw std::runtime_error("cannot decode sound: too large");
    std::unique_lock lock(_state->mutex);
    if (!_state->ensureOpen(lock)) throw std::runtime_error("cannot decode sound: no sound device");
    _state->soundedLast = Clock::now();
    if (encoded.size() >= STREAM_FROM_BYTES && isOgg(encoded)) return decodeMusic(_state.get(), encoded);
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
    State& st = *_state;
    std::unique_lock lock(st.mutex);
    // Music from its samples can play without the mixer's device.
    const bool fromSamples = s->music && s->decoded;
    const bool onItsDevice = fromSamples && st.musicDevice && !st.musicDeviceClosing;
    if (!onItsDevice && !st.ensureOpen(lock) && !(fromSamples && st.musicDeviceClosing)) {
        return silentChannel(_state);
    }
    if (s->music) {
        auto channel = playMusic(_state, s, startMs, repeatCount, volume);
        // The worker moves it to its own device after a silence of the effects.
        if (!st.shareOneDevice) st.wake();
        return channel;
    }
    st.soundedLast = Clock::now();

    double startFrames = std::isfinite(startMs) && startMs > 0 ? std::floor(startMs * st.frequency / 1000) : 0;
    if (startFrames * st.frameBytes >= double(s->pcm.size())) return silentChannel(_state);
    size_t offset = static_cast<size_t>(startFrames) * st.frameBytes;

    int channel = 0;
    while (channel < int(st.slots.size()) && Mix_Playing(channel)) ++channel;
    if (channel == int(st.slots.size())) {
        st.slots.resize(Mix_AllocateChannels(int(st.slots.size()) * 2));
        if (channel >= int(st.slots.size())) return silentChannel(_state);
    }
    State::Slot& slot = st.slots[channel];
    if (slot.view) Mix_FreeChunk(slot.view);  // its playback has ended
    slot.view = Mix_QuickLoad_RAW(const_cast<Uint8*>(s->pcm.data() + offset),
                                  static_cast<Uint32>(s->pcm.size() - offset));
    slot.sound = s;
    slot.playback = ++st.lastPlayback;

    Mix_Volume(channel, mixVolume(volume));
    // Mix_PlayChannel's loops are extra plays, as repeatCount is; -1 would
    // loop for ever, which no caller may ask for.
    if (!slot.view || Mix_PlayChannel(channel, slot.view, std::max(repeatCount, 0)) < 0) {
        log(std::string("audio: cannot play a sound: ") + Mix_GetError());
        return silentChannel(_state);
    }
    // The worker watches for the silence that closes the device, unless the
    // music keeps it open.
    if (st.musicSource == State::MusicSource::None || !st.shareOneDevice) st.wake();
    return std::make_unique<SdlChannel>(_state, channel, slot.playback);
}

void SdlAudio::stopAll() {
    std::lock_guard lock(_state->mutex);
    if (_state->open && !_state->closing) Mix_HaltChannel(-1);
    _state->releaseMusic();
    _state->wake();
}

void SdlAudio::decodeInBackground() {
    State& st = *_state;
    std::lock_guard lock(st.mutex);
    st.decodeInBackground = HAS_THREADS;
    if (!HAS_THREADS) return;
    st.decodeFrom = Clock::now() + DECODE_AFTER;
    if (st.musicSource == State::MusicSource::Stream && st.musicSound && !st.musicSound->decodeAsked) {
        st.musicSound->decodeAsked = true;
        st.toDecode = st.musicSound;
        st.wake();
    }
}

const std::string& SdlAudio::driver() const { return _state->driver; }
int SdlAudio::frequency() const { return _state->frequency; }
int SdlAudio::outputChannels() const { return _state->channels; }

int SdlAudio::mixerChannels() const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(_state->slots.size());
}

bool SdlAudio::deviceOpen() const {
    std::lock_guard lock(_state->mutex);
    return _state->open || _state->musicDevice != 0;
}

bool SdlAudio::mixerDeviceOpen() const {
    std::lock_guard lock(_state->mutex);
    return _state->open;
}

SdlAudio::Music SdlAudio::music() const {
    const State& st = *_state;
    std::lock_guard lock(st.mutex);
    Music m;
    if (st.musicSource == State::MusicSource::None) return m;
    m.ownDevice = st.musicOnDevice;
    if (st.musicSource == State::MusicSource::Stream) {
        m.playing = Mix_PlayingMusic() != 0;
        m.volume = st.musicVolume / double(MIX_MAX_VOLUME);
        return m;
    }
    std::lock_guard memory(st.fromMemory.mutex);
    m.playing = st.fromMemory.playing;
    // Until the audio thread takes the stream's position, the stream's figures stand.
    m.fromMemory = !st.fromMemory.fromStream;
    if (!m.fromMemory) {
        m.volume = st.musicVolume / double(MIX_MAX_VOLUME);
        return m;
    }
    m.fromFile = st.fromMemory.samples && st.fromMemory.samples->file;
    m.playsLeft = st.fromMemory.playsLeft;
    m.positionMs = st.fromMemory.offset / double(st.frameBytes) * 1000.0 / st.frequency;
    m.volume = st.fromMemory.volume / double(MIX_MAX_VOLUME);
    return m;
}

}  // namespace platform
