/*
 * Nothing is heard: decode turns the bytes into a label, play adds an entry to a list and returns
 * a channel, and stopAll marks the entries so far as stopped. Entry and channel share one flag, so
 * a stop made on either side shows on both.
 */
#pragma once
// An audio backend for tests: remembers every decode and playback, and
// channels report whether they were stopped (by themselves or by stopAll).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace test {

class RecordingAudio : public platform::AudioBackend {
public:
    // A "decoded" sound: the encoded bytes, read as text.
    struct FakeSound : platform::Sound {
        explicit FakeSound(std::string l) : label(std::move(l)) {}
        double lengthMs() const override { return 1000; }
        std::string label;
    };

    struct Playback {
        std::shared_ptr<const platform::Sound> sound;
        double startMs;
        int repeatCount;
        double volume;
        // Shared and not a plain bool, because the list may move its entries as it grows while
        // channels still point to the flag.
        std::shared_ptr<bool> stopped = std::make_shared<bool>(false);

        // The cast is unchecked, so it holds only for sounds that came from this backend's decode.
        std::string label() const { return static_cast<const FakeSound&>(*sound).label; }
    };

    std::shared_ptr<const platform::Sound> decode(std::span<const std::uint8_t> encoded) override {
        ++decodes;
        return std::make_shared<FakeSound>(std::string(encoded.begin(), encoded.end()));
    }

    std::unique_ptr<platform::SoundChannel> play(const std::shared_ptr<const platform::Sound>& sound,
                                                 double startMs, int repeatCount, double volume) override {
        // `stopped` is left to its default, which gives each playback a new flag.
        playbacks.push_back({sound, startMs, repeatCount, volume});
        return std::make_unique<Channel>(playbacks.back().stopped);
    }

    void stopAll() override {
        ++stopAllCalls;
        for (auto& p : playbacks) *p.stopped = true;
    }

    std::vector<Playback> playbacks;
    int decodes = 0;
    int stopAllCalls = 0;

private:
    struct Channel : platform::SoundChannel {
        explicit Channel(std::shared_ptr<bool> s) : stopped(std::move(s)) {}
        void stop() override { *stopped = true; }
        // Neither the sound's length nor the repeat count ends a playback; it lasts until
        // something stops it.
        bool playing() const override { return !*stopped; }
        std::shared_ptr<bool> stopped;
    };
};

}  // namespace test
