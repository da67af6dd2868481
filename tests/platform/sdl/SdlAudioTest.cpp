#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio/AudioSources.h"
#include "platform/audio/SilentAudio.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

// A mono 16-bit PCM WAV file of a 440 Hz tone.
std::vector<std::uint8_t> toneWav(int ms, int rate = 22050) {
    int frames = rate * ms / 1000;
    std::vector<std::uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        auto b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4), u32(36 + frames * 2), put("WAVE", 4);
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    put("data", 4), u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return out;
}

template <class Pred>
bool within(std::chrono::milliseconds limit, Pred pred) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
}

struct SdlAudioTest : ::testing::Test {
    test::TempDir cache;
    // SDL_AUDIODRIVER=dummy in the test environment.
    platform::SdlAudio audio{platform::SdlAudio::Output::Device, platform::SdlAudio::CLOSE_WHEN_SILENT_FOR, cache.path()};
};

TEST_F(SdlAudioTest, DecodesWavAndOggFromMemory) {
    EXPECT_EQ(audio.driver(), "dummy");
    auto wav = audio.decode(toneWav(200));
    EXPECT_NEAR(wav->lengthMs(), 200, 1);  // resampled to the output rate, same length

    std::ifstream in(MAHJONG_SOURCE_DIR "/tests/platform/data/tone.ogg", std::ios::binary);
    std::vector<std::uint8_t> ogg{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(ogg.empty());
    EXPECT_NEAR(audio.decode(ogg)->lengthMs(), 250, 5);
}

TEST_F(SdlAudioTest, RefusesWhatItCannotDecodeOrDidNotDecode) {
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'a', 's', 'o', 'u', 'n', 'd'};
    EXPECT_THROW(audio.decode(junk), std::runtime_error);
    EXPECT_THROW(audio.decode({}), std::runtime_error);
    auto foreign = platform::SilentAudio().decode(junk);
    EXPECT_THROW(audio.play(foreign, 0, 0, 1), std::invalid_argument);
}

TEST_F(SdlAudioTest, EachPlaybackHasItsOwnStoppableChannel) {
    auto sound = audio.decode(toneWav(2000));
    auto first = audio.play(sound, 0, 0, 1);
    auto second = audio.play(sound, 0, 0, 0.5);  // the same sound over itself
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->playing());

    first->stop();
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());

    // A newer playback may reuse the stopped one's mixer channel; the old
    // handle must not reach it.
    auto third = audio.play(sound, 0, 0, 1);
    first->stop();
    EXPECT_TRUE(third->playing());

    audio.stopAll();
    EXPECT_FALSE(second->playing());
    EXPECT_FALSE(third->playing());
}

TEST_F(SdlAudioTest, DroppingAHandleLeavesThePlaybackToStopAll) {
    auto sound = audio.decode(toneWav(2000));
    // More playbacks than the mixer starts with: it grows.
    for (int i = 0; i < 20; ++i) audio.play(sound, 0, 0, 1);
    auto kept = audio.play(sound, 0, 0, 1);
    EXPECT_GE(audio.mixerChannels(), 21);
    EXPECT_TRUE(kept->playing());
    audio.stopAll();
    EXPECT_FALSE(kept->playing());
}

TEST_F(SdlAudioTest, StartsFromAPosition) {
    auto sound = audio.decode(toneWav(300));
    EXPECT_FALSE(audio.play(sound, 300, 0, 1)->playing());  // at the end: nothing to play
    EXPECT_FALSE(audio.play(sound, 1e9, 0, 1)->playing());
    auto late = audio.play(sound, 250, 0, 1);  // the last 50 ms
    EXPECT_TRUE(within(std::chrono::milliseconds(3000), [&] { return !late->playing(); }));
}

TEST_F(SdlAudioTest, RepeatCountAddsPlaysAndNeverLoopsForEver) {
    auto sound = audio.decode(toneWav(50));
    auto repeated = audio.play(sound, 0, 99, 1);  // 100 plays: five seconds
    auto once = audio.play(sound, 0, -1, 1);      // a negative count plays once, not endlessly
    EXPECT_TRUE(within(std::chrono::milliseconds(3000), [&] { return !once->playing(); }));
    EXPECT_TRUE(repeated->playing());
}

// Long OGG files (the game's music) are streamed, one at a time.
TEST_F(SdlAudioTest, StreamsLongMusicOnePlaybackAtATime) {
    std::ifstream in(MAHJONG_SOURCE_DIR "/assets/sounds/GameMusic.ogg", std::ios::binary);
    std::vector<std::uint8_t> ogg{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(ogg.size(), 64u * 1024);
    auto music = audio.decode(ogg);
    EXPECT_GT(music->lengthMs(), 60000);

    auto first = audio.play(music, 0, 99, 1);
    EXPECT_TRUE(first->playing());
    auto effect = audio.play(audio.decode(toneWav(500)), 0, 0, 1);
    EXPECT_TRUE(first->playing()) << "effects play beside the music";

    auto second = audio.play(music, 1000, 0, 0.5);  // replaces the first
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());
    first->stop();  // an old handle cannot stop the newer playback
    EXPECT_TRUE(second->playing());

    EXPECT_FALSE(audio.play(music, music->lengthMs() + 1, 0, 1)->playing());
    auto third = audio.play(music, 0, 0, 1);
    audio.stopAll();
    EXPECT_FALSE(third->playing());

    // Damaged data that looks like an OGG file is refused, as for effects.
    std::vector<std::uint8_t> damaged(80 * 1024, 'x');
    std::copy_n(ogg.begin(), 4, damaged.begin());
    EXPECT_THROW(audio.decode(damaged), std::runtime_error);
}

std::vector<std::uint8_t> gameMusic() {
    std::ifstream in(MAHJONG_SOURCE_DIR "/assets/sounds/GameMusic.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Decoded in the background, the music playing moves to its samples with
// its handle, volume and plays; later plays start from the samples.
TEST_F(SdlAudioTest, MusicMovesFromTheStreamToItsDecodedSamples) {
    auto music = audio.decode(gameMusic());
    const auto started = std::chrono::steady_clock::now();
    auto channel = audio.play(music, 0, 99, 0.5);
    EXPECT_FALSE(audio.music().fromMemory);
    audio.decodeInBackground();
    ASSERT_TRUE(within(std::chrono::milliseconds(10000), [&] { return audio.music().fromMemory; }));
    const auto moved = audio.music();
    EXPECT_TRUE(moved.playing);
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(moved.volume, 64 / 128.0);
    EXPECT_EQ(moved.playsLeft, 100);
    // Where the stream had got to: not its beginning again, nor further than
    // the mixer runs ahead (it fills a 4096-sample buffer before it plays).
    EXPECT_LE(moved.positionMs, msSince(started) + 2 * 4096 * 1000.0 / 22050);
    EXPECT_GT(moved.positionMs, 0);

    channel->stop();
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(audio.music().playing);

    auto again = audio.play(music, 1000, 0, 1);
    EXPECT_TRUE(again->playing());
    EXPECT_TRUE(audio.music().fromMemory);
    EXPECT_EQ(audio.music().playsLeft, 1);
    EXPECT_GE(audio.music().positionMs, 1000);
    auto effect = audio.play(audio.decode(toneWav(500)), 0, 0, 1);
    EXPECT_TRUE(again->playing()) << "effects play beside the music";
    auto replaced = audio.play(music, 0, 0, 1);
    EXPECT_FALSE(again->playing());
    again->stop();  // an old handle cannot stop the newer playback
    EXPECT_TRUE(replaced->playing());
    EXPECT_FALSE(audio.play(music, music->lengthMs() + 1, 0, 1)->playing());
    EXPECT_FALSE(replaced->playing());
}

// The stream's plays already done are not played again from memory.
TEST_F(SdlAudioTest, MusicKeepsItsPlaysLeftAcrossTheMove) {
    auto music = audio.decode(gameMusic());
    auto channel = audio.play(music, music->lengthMs() - 150, 2, 1);
    // The first play (its last 150 ms) ends; the repeats start from the beginning.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    audio.decodeInBackground();
    ASSERT_TRUE(within(std::chrono::milliseconds(10000), [&] { return audio.music().fromMemory; }));
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(audio.music().playsLeft, 2);
    EXPECT_LT(audio.music().positionMs, music->lengthMs() / 2);
}

// Silent for a while, the device closes off the caller's thread, and the
// next play opens it again; the sound setting's off and on.
TEST(SdlAudioDeviceTest, ClosesWhileSilentAndOpensAgainToPlay) {
    // The environment's dummy driver with the device's long buffers: closing
    // waits up to two of them (0.37 s).
    test::TempDir cache;
    platform::SdlAudio audio(platform::SdlAudio::Output::Device, std::chrono::milliseconds(50), cache.path());
    auto music = audio.decode(gameMusic());
    // Long enough to be still sounding when asked on a loaded machine.
    auto effect = audio.decode(toneWav(1500));
    EXPECT_TRUE(within(std::chrono::milliseconds(5000), [&] { return !audio.deviceOpen(); }))
        << "nothing played: the device closes";

    auto channel = audio.play(music, 0, 99, 1);
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_TRUE(channel->playing());
    audio.decodeInBackground();
    ASSERT_TRUE(within(std::chrono::milliseconds(10000), [&] { return audio.music().fromMemory; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio.deviceOpen()) << "music plays: the device stays open";

    const auto stopping = std::chrono::steady_clock::now();
    audio.stopAll();  // the sound is turned off
    // Closing there waits up to two buffers (0.37 s); the margin is for a loaded machine.
    EXPECT_LT(msSince(stopping), 300) << "the device is closed on the worker, not here";
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(within(std::chrono::milliseconds(5000), [&] { return !audio.deviceOpen(); }));
    channel->stop();  // a handle of the closed device does nothing

    auto click = audio.play(effect, 0, 0, 1);  // an effect opens it again
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_TRUE(click->playing());
    EXPECT_TRUE(within(std::chrono::milliseconds(8000), [&] { return !audio.deviceOpen(); }))
        << "the effect ended: closed again";

    auto resumed = audio.play(music, 0, 99, 1);  // the sound is turned on
    EXPECT_TRUE(resumed->playing());
    EXPECT_TRUE(audio.music().fromMemory) << "decoded once, played from memory at once";
    EXPECT_EQ(audio.frequency(), 22050) << "reopened in the first format";
}

// Plays the music from its samples, quiet effects, until it has moved to
// its own device and the mixer's has closed.
bool musicMovesToItsDevice(platform::SdlAudio& audio, const std::shared_ptr<const platform::Sound>& music,
                           double volume, std::unique_ptr<platform::SoundChannel>& channel) {
    channel = audio.play(music, 0, 99, volume);
    audio.decodeInBackground();
    return within(std::chrono::milliseconds(10000),
                  [&] { return audio.music().ownDevice && !audio.mixerDeviceOpen(); });
}

bool musicAdvances(platform::SdlAudio& audio) {
    const double reached = audio.music().positionMs;
    return within(std::chrono::milliseconds(5000), [&] { return audio.music().positionMs != reached; });
}

size_t linesWith(const test::CapturedLog& log, const std::string& text) {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Where the driver opens two devices (SDL's disk driver into /dev/null
// stands in for a sound server), effects come and go on the mixer's device
// while the music stays on its own; stopped, the music's device closes off
// the caller's thread, and the next play moves there again.
TEST(SdlAudioMusicDeviceTest, BesideTheMixerTheMusicKeepsItsOwnDevice) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    {
        test::TempDir cache;
        test::CapturedLog log;
        platform::SdlAudio audio(platform::SdlAudio::Output::Device, std::chrono::milliseconds(50), cache.path());
        ASSERT_EQ(audio.driver(), "disk");
        auto music = audio.decode(gameMusic());
        auto effect = audio.decode(toneWav(1500));
        std::unique_ptr<platform::SoundChannel> channel;
        ASSERT_TRUE(musicMovesToItsDevice(audio, music, 0.5, channel));
        EXPECT_TRUE(channel->playing());
        EXPECT_DOUBLE_EQ(audio.music().volume, 64 / 128.0);
        EXPECT_TRUE(musicAdvances(audio));

        auto click = audio.play(effect, 0, 0, 1);
        EXPECT_TRUE(click->playing());
        EXPECT_TRUE(audio.mixerDeviceOpen());
        EXPECT_TRUE(audio.music().ownDevice) << "the music stays where it plays";
        EXPECT_TRUE(within(std::chrono::milliseconds(8000), [&] { return !audio.mixerDeviceOpen(); }))
            << "the effect ended: the mixer's device closes again";
        EXPECT_TRUE(audio.music().ownDevice);
        EXPECT_TRUE(channel->playing());
        EXPECT_TRUE(musicAdvances(audio));

        const auto stopping = std::chrono::steady_clock::now();
        channel->stop();
        EXPECT_LT(msSince(stopping), 300) << "its device is closed on the worker, not here";
        EXPECT_FALSE(channel->playing());
        EXPECT_FALSE(audio.music().playing);
        EXPECT_TRUE(within(std::chrono::milliseconds(5000), [&] { return !audio.deviceOpen(); }));

        ASSERT_TRUE(musicMovesToItsDevice(audio, music, 0.25, channel));
        EXPECT_DOUBLE_EQ(audio.music().volume, 32 / 128.0);
        EXPECT_TRUE(audio.music().fromMemory);
        EXPECT_TRUE(musicAdvances(audio));
        EXPECT_EQ(linesWith(log, "does not open"), 0u);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// SDL's dummy driver opens one device at a time, as ALSA's hardware does
// without a mixing plug-in: the music moves to its own device while no
// effect sounds; the first effect after that is lost and brings the music
// back into the mixer, where both stay (said once).
TEST(SdlAudioMusicDeviceTest, OneDeviceAtATimeFallsBackToSharingTheMixer) {
    test::TempDir cache;
    test::CapturedLog log;
    platform::SdlAudio audio(platform::SdlAudio::Output::Device, std::chrono::milliseconds(50), cache.path());
    auto music = audio.decode(gameMusic());
    auto effect = audio.decode(toneWav(1500));
    std::unique_ptr<platform::SoundChannel> channel;
    ASSERT_TRUE(musicMovesToItsDevice(audio, music, 0.5, channel));
    EXPECT_TRUE(channel->playing());
    EXPECT_TRUE(musicAdvances(audio));

    EXPECT_FALSE(audio.play(effect, 0, 0, 1)->playing()) << "the mixer's device is refused beside the music's";
    EXPECT_EQ(linesWith(log, "does not open twice"), 1u);
    // Closing the music's device takes up to two of its buffers (1.5 s).
    const auto closing = std::chrono::steady_clock::now();
    audio.play(effect, 0, 0, 1);
    EXPECT_LT(msSince(closing), 300) << "no play waits for the music's device to close";
    ASSERT_TRUE(within(std::chrono::milliseconds(5000),
                       [&] { return audio.mixerDeviceOpen() && !audio.music().ownDevice; }));
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(audio.music().volume, 64 / 128.0);
    EXPECT_TRUE(musicAdvances(audio));

    auto click = audio.play(effect, 0, 0, 1);
    EXPECT_TRUE(click->playing());
    EXPECT_TRUE(within(std::chrono::milliseconds(8000), [&] { return !click->playing(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio.mixerDeviceOpen()) << "the music keeps the shared device open";
    EXPECT_FALSE(audio.music().ownDevice);
    EXPECT_TRUE(audio.play(effect, 0, 0, 1)->playing());
    EXPECT_EQ(linesWith(log, "does not open twice"), 1u);

    audio.stopAll();
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(within(std::chrono::milliseconds(5000), [&] { return !audio.deviceOpen(); }));
}

// The folder's one file (the mixer's format is the library's to say).
std::filesystem::path onlyFile(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files.size() == 1 ? files[0] : std::filesystem::path();
}

ino_t inodeOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Plays the game's music from its decoded samples; false when they do not come.
bool playsDecoded(platform::SdlAudio& audio, const std::shared_ptr<const platform::Sound>& music) {
    auto channel = audio.play(music, 0, 99, 1);
    audio.decodeInBackground();
    if (!within(std::chrono::milliseconds(10000), [&] { return audio.music().fromMemory; })) return false;
    const double reached = audio.music().positionMs;
    return channel->playing() && within(std::chrono::milliseconds(3000), [&] { return audio.music().positionMs > reached; });
}

// The decoded music lives in the cache folder, not in the process; the next
// start finds it there and decodes nothing; a damaged file is written again.
TEST(SdlAudioCacheTest, TheMusicIsDecodedIntoTheCacheOnceAndReadFromItAfter) {
    test::TempDir cache;
    const auto ogg = gameMusic();
    std::filesystem::path file;
    ino_t written = 0;
    std::uintmax_t size = 0;
    {
        platform::SdlAudio audio(platform::SdlAudio::Output::Device, platform::SdlAudio::CLOSE_WHEN_SILENT_FOR,
                                 cache.path());
        ASSERT_TRUE(playsDecoded(audio, audio.decode(ogg)));
        EXPECT_TRUE(audio.music().fromFile);
        file = onlyFile(cache.path());
        written = inodeOf(file);
        ASSERT_NE(written, 0u);
        size = std::filesystem::file_size(file);
        EXPECT_NEAR(double(size), audio.decode(ogg)->lengthMs() * 22050 / 1000 * 2, 64 * 1024) << "16-bit mono";
    }
    {
        platform::SdlAudio audio(platform::SdlAudio::Output::Device, platform::SdlAudio::CLOSE_WHEN_SILENT_FOR,
                                 cache.path());
        ASSERT_TRUE(playsDecoded(audio, audio.decode(ogg)));
        EXPECT_TRUE(audio.music().fromFile);
        EXPECT_EQ(inodeOf(file), written) << "found, not decoded and written again";
    }
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    {
        platform::SdlAudio audio(platform::SdlAudio::Output::Device, platform::SdlAudio::CLOSE_WHEN_SILENT_FOR,
                                 cache.path());
        ASSERT_TRUE(playsDecoded(audio, audio.decode(ogg)));
        EXPECT_TRUE(audio.music().fromFile);
        EXPECT_NE(inodeOf(file), written) << "the half file was decoded again";
        EXPECT_EQ(onlyFile(cache.path()), file);
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

// A folder that cannot be written leaves the samples in memory: the music
// still moves off the stream, and says why once.
TEST(SdlAudioCacheTest, AnUnwritableFolderKeepsTheSamplesInMemory) {
    test::TempDir dir;
    dir.write("file", "not a folder");
    test::CapturedLog log;
    platform::SdlAudio audio(platform::SdlAudio::Output::Device, platform::SdlAudio::CLOSE_WHEN_SILENT_FOR,
                             dir.path() / "file" / "cache");
    auto music = audio.decode(gameMusic());
    ASSERT_TRUE(playsDecoded(audio, music));
    EXPECT_FALSE(audio.music().fromFile);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("the music plays from memory") != std::string::npos; }),
              1);
}

TEST(SdlAudioOpenTest, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        platform::SdlAudio audio(platform::SdlAudio::Output::Device);
        EXPECT_EQ(audio.driver(), "dummy");
        EXPECT_TRUE(audio.play(audio.decode(toneWav(500)), 0, 0, 1)->playing());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioOpenTest, OpeningNeverFailsAndCanBeInstalled) {
    auto backend = platform::SdlAudio::open();
    platform::ScopedAudioBackend installed(backend);
    EXPECT_EQ(&platform::AudioSources::getInstance().backend(), backend.get());
    EXPECT_THROW(platform::SdlAudio second, std::logic_error);  // the mixer is process-wide
}

}  // namespace
