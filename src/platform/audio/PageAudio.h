#pragma once
// Sound on a web page through the browser's own audio (web/audio.js): the
// browser decodes each sound into a Web Audio buffer and plays it on its
// audio thread, so a busy main thread cannot make it stutter and the program
// mixes nothing. Decoding is the browser's and takes a moment: a playback
// asked for before its sound is decoded starts once it is, and counts as
// playing meanwhile (a start at or past the end then ends it); lengthMs() is
// 0 until then. The page's audio context waits, suspended, for the first
// gesture, as browsers allow sound only from one.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class PageAudio final : public AudioBackend {
public:
    // Throws std::runtime_error outside a page with web/audio.js.
    PageAudio();

    // Throws std::runtime_error("cannot decode sound: …") for bytes that are
    // neither OGG nor WAV (what the browser then fails to decode is reported
    // on the page's console, and its playbacks end).
    std::shared_ptr<const Sound> decode(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, double startMs,
                                       int repeatCount, double volume) override;
    void stopAll() override;

private:
    // Tells this backend's sounds from another's.
    std::shared_ptr<int> _identity = std::make_shared<int>(0);
};

}  // namespace platform
