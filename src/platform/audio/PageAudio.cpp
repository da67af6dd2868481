/*
 * Passes decoding and playback to the page's JavaScript audio object and keeps only integer
 * numbers for its sounds and channels. decode() checks the file's signature and wraps the page's
 * number in a PageSound; play() accepts such a sound only from the same backend and returns a
 * PageChannel. Outside Emscripten the constructor throws, so no backend object ever exists there.
 */
#include "platform/audio/PageAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

EM_JS(int, pageHasAudio, (), { return Module.mahjongAudio ? 1 : 0; });
// The page copies the bytes: the program's memory may move.
EM_JS(int, pageDecode, (const std::uint8_t* bytes, int size), {
    return Module.mahjongAudio.decode(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(double, pageLengthMs, (int sound), { return Module.mahjongAudio.lengthMs(sound); });
EM_JS(void, pageForget, (int sound), { Module.mahjongAudio.forget(sound); });
// The page takes seconds: a startMs of 1500 arrives as 1.5.
EM_JS(int, pagePlay, (int sound, double startMs, int repeatCount, double volume), {
    return Module.mahjongAudio.play(sound, startMs / 1000, repeatCount, volume);
});
EM_JS(void, pageStop, (int channel), { Module.mahjongAudio.stop(channel); });
EM_JS(int, pagePlaying, (int channel), { return Module.mahjongAudio.playing(channel) ? 1 : 0; });
EM_JS(void, pageStopAll, (), { Module.mahjongAudio.stopAll(); });

// Owns one sound number on the page and gives it up when the last shared pointer goes. Copying is
// barred because a second owner would forget the same number twice.
struct PageSound final : Sound {
    PageSound(int number, std::weak_ptr<int> owner) : number(number), owner(std::move(owner)) {}
    ~PageSound() override { pageForget(number); }
    PageSound(const PageSound&) = delete;
    PageSound& operator=(const PageSound&) = delete;
    double lengthMs() const override { return pageLengthMs(number); }

    int number;
    // Weak, so a sound does not keep its backend's identity alive; once that backend is gone,
    // lock() gives null and no other backend accepts the sound.
    std::weak_ptr<int> owner;
};

// Has no destructor that stops the sound, so dropping the handle leaves the playback running;
// stopAll() still reaches it.
struct PageChannel final : SoundChannel {
    explicit PageChannel(int number) : number(number) {}
    void stop() override { pageStop(number); }
    bool playing() const override { return pagePlaying(number) != 0; }

    int number;
};

// The size is checked first, so input shorter than the signature gives false rather than a read
// past its end.
bool startsWith(std::span<const std::uint8_t> bytes, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

}  // namespace

// The other page calls use Module.mahjongAudio without checking it, and rely on this test having
// passed.
PageAudio::PageAudio() {
    if (!pageHasAudio()) throw std::runtime_error("audio: the page has no sound output");
}

std::shared_ptr<const Sound> PageAudio::decode(std::span<const std::uint8_t> encoded) {
    if (encoded.empty()) throw std::runtime_error("cannot decode sound: no data");
    // A WAV file has "RIFF" at byte 0, a four-byte length, then "WAVE" at byte 8; other RIFF files
    // are refused.
    if (!startsWith(encoded, 0, "OggS") && !(startsWith(encoded, 0, "RIFF") && startsWith(encoded, 8, "WAVE"))) {
        throw std::runtime_error("cannot decode sound: neither OGG nor WAV");
    }
    return std::make_shared<PageSound>(pageDecode(encoded.data(), int(encoded.size())), _identity);
}

std::unique_ptr<SoundChannel> PageAudio::play(const std::shared_ptr<const Sound>& sound, double startMs,
                                              int repeatCount, double volume) {
    // The cast gives null both for a null pointer and for another backend's sound type, so one
    // test covers these.
    auto s = std::dynamic_pointer_cast<const PageSound>(sound);
    if (!s || s->owner.lock() != _identity) {
        throw std::invalid_argument("the sound was not decoded by this audio backend");
    }
    // Out-of-range values are corrected, not refused: a NaN or negative start becomes 0, a volume
    // of 1.7 becomes 1, a NaN volume is silent and a negative repeat count plays once.
    const double start = std::isfinite(startMs) && startMs > 0 ? startMs : 0;
    const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    return std::make_unique<PageChannel>(pagePlay(s->number, start, std::max(repeatCount, 0), v));
}

void PageAudio::stopAll() { pageStopAll(); }

#else

PageAudio::PageAudio() { throw std::runtime_error("audio: the page has no sound output (not a web page)"); }

std::shared_ptr<const Sound> PageAudio::decode(std::span<const std::uint8_t>) {
    throw std::logic_error("PageAudio outside a web page");
}

std::unique_ptr<SoundChannel> PageAudio::play(const std::shared_ptr<const Sound>&, double, int, double) {
    throw std::logic_error("PageAudio outside a web page");
}

void PageAudio::stopAll() {}

#endif

}  // namespace platform
