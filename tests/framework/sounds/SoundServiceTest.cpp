/*
 * Drives the sound service against a recording audio backend, so that starts, stops and volumes
 * can be read back from a list of playbacks. The fixture builds the chain: the catalogue goes into
 * the assets, and the assets and the store go into the service. The text stored under soundSetting
 * decides whether a request plays. The later tests add events from outside: the app leaving and
 * regaining the foreground, and music that arrives after it was asked for.
 */
#include "framework/sounds/SoundService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/assets/GameAssets.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "platform/audio/AudioSources.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/JsonFileStore.h"
#include "platform/loop/AppLifecycle.h"
#include "support/RecordingAudio.h"
#include "support/FailsWith.h"

namespace {

// A catalogue with the game's two sounds and nothing else. The music may be
// made to come late, as on the web: its source yields none until it is here.
class SoundsOnly : public fw::EmbeddedAssets {
public:
    std::shared_ptr<const pugi::xml_document> gameXml() const override { return nullptr; }
    std::vector<fw::GameTexture> gameBitmaps() const override { return {}; }
    std::vector<fw::GameTexture> gameTextures() const override { return {}; }
    std::vector<fw::GameSound> gameSounds() const override {
        // The source holds a copy of the shared pointer and reads the flag each time it is called,
        // so a test can change the flag after the catalogue has been handed over. A null result
        // means the sound is not here yet.
        return {{"GameMusic",
                 [here = musicHere]() -> std::shared_ptr<const platform::Sound> {
                     return *here ? decode("music") : nullptr;
                 }},
                {"ClickSFX", [] { return decode("click"); }}};
    }
    std::vector<fw::GameEmitter> gameEmitters() const override { return {}; }
    void dispose() override {}

    std::shared_ptr<bool> musicHere = std::make_shared<bool>(true);

private:
    // The bytes of the text serve as the sound data, and the recorder gives them back as the
    // label, which is how the tests tell music from click. Decoding goes through the backend
    // installed at that moment.
    static std::shared_ptr<const platform::Sound> decode(const std::string& text) {
        return platform::AudioSources::getInstance().backend().decode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
};

class SoundServiceTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the recording backend is already in
    // place when the assets and the service are set up.
    SoundServiceTest() {
        assets.init(catalogue);
        assets.setContentScaleFactor(1);
        store.init("mahjong");
        sounds.init(store, assets);
    }

    // No value means the key is not written at all, which is a different case from an empty text.
    void storeSetting(std::optional<std::string> value) {
        if (value) store.save("soundSetting", *value);
    }
    std::string storedSetting() const {
        const fw::Value v = store.read("soundSetting");
        return v.isText() ? v.asText() : "<none>";
    }

    std::shared_ptr<test::RecordingAudio> audio = std::make_shared<test::RecordingAudio>();
    // Must come after audio, since members are initialised in the order of their declaration and
    // this one takes the pointer.
    platform::ScopedAudioBackend useAudio{audio};
    std::shared_ptr<SoundsOnly> catalogue = std::make_shared<SoundsOnly>();
    fw::GameAssets assets;
    fw::DefaultLocalStorage& store = fw::DefaultLocalStorage::getInstance();
    fw::SoundService& sounds = fw::SoundService::getInstance();
};

TEST_F(SoundServiceTest, IsASingleton) {
    EXPECT_EQ(&fw::SoundService::getInstance(), &sounds);
    EXPECT_TRUE(test::failsWith<std::logic_error>([&] { fw::SoundService direct; },
        "Error: Instantiation failed: Use SoundService.getInstance() instead of new."));
}

TEST_F(SoundServiceTest, OnlyTheStoredTextOffMeansOff) {
    struct Case {
        std::optional<std::string> stored;
        bool off;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"ON", false}, Case{"off", false}, Case{"", false},
                          Case{"OFF", true}}) {
        // Clears the row before, so that the case without a value really finds no key.
        store.reset();
        storeSetting(c.stored);
        EXPECT_EQ(sounds.isSoundOff(), c.off) << (c.stored ? *c.stored : "<none>");
    }
}

TEST_F(SoundServiceTest, PlaysFromTheStartAtTheVolumeAndLoopsAHundredTimesInAll) {
    sounds.startPlayingSound("GameMusic", 1, true);
    sounds.startPlayingSound("ClickSFX", 0.5);
    ASSERT_EQ(audio->playbacks.size(), 2u);
    EXPECT_EQ(audio->playbacks[0].label(), "music");
    EXPECT_EQ(audio->playbacks[0].startMs, 0);
    // One playing plus 99 repeats makes the hundred of the test's name; a sound that does not loop
    // has 0 repeats.
    EXPECT_EQ(audio->playbacks[0].repeatCount, 99);
    EXPECT_EQ(audio->playbacks[0].volume, 1);
    EXPECT_EQ(audio->playbacks[1].label(), "click");
    EXPECT_EQ(audio->playbacks[1].repeatCount, 0);
    EXPECT_EQ(audio->playbacks[1].volume, 0.5);
    EXPECT_EQ(sounds.soundChannels().size(), 2u);
}

TEST_F(SoundServiceTest, AMissingSoundFailsOnlyWhileTheSoundIsOn) {
    EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { sounds.startPlayingSound("Thunder"); },
        "Game Assets is missing sound: Thunder"));
    // With the sound off, the same unknown name must pass without an error, and a known sound must
    // not start either.
    storeSetting("OFF");
    EXPECT_NO_THROW(sounds.startPlayingSound("Thunder"));
    sounds.startPlayingSound("GameMusic");
    EXPECT_TRUE(audio->playbacks.empty());
}

TEST_F(SoundServiceTest, ASoundStartedAgainKeepsOnlyTheNewerChannelAndStopSoundsSilencesBoth) {
    sounds.startPlayingSound("GameMusic", 1, true);
    sounds.startPlayingSound("GameMusic", 1, true);
    ASSERT_EQ(audio->playbacks.size(), 2u);
    EXPECT_FALSE(*audio->playbacks[0].stopped) << "a replaced channel plays on";
    // Channels are kept by sound name, so the second start takes over the entry of the first.
    ASSERT_EQ(sounds.soundChannels().size(), 1u);

    sounds.stopSounds();
    EXPECT_TRUE(*audio->playbacks[0].stopped);
    EXPECT_TRUE(*audio->playbacks[1].stopped);
    // The replaced channel has no entry any more, so stopping the listed channels alone would miss
    // it; the backend's stop for all sounds reaches it.
    EXPECT_EQ(audio->stopAllCalls, 1);
    EXPECT_EQ(sounds.soundChannels().size(), 1u) << "the entries stay";
}

TEST_F(SoundServiceTest, StoppingOneSoundStopsAndForgetsItsChannel) {
    sounds.startPlayingSound("GameMusic", 1, true);
    sounds.startPlayingSound("ClickSFX");
    sounds.stopPlayingSound("ClickSFX");
    // Stopping a name that has no channel does nothing and raises no error.
    sounds.stopPlayingSound("NeverPlayed");
    EXPECT_FALSE(*audio->playbacks[0].stopped);
    EXPECT_TRUE(*audio->playbacks[1].stopped);
    // Unlike stopSounds(), stopping one sound also removes its entry.
    EXPECT_EQ(sounds.soundChannels().count("ClickSFX"), 0u);
    EXPECT_EQ(sounds.soundChannels().count("GameMusic"), 1u);
}

TEST_F(SoundServiceTest, TogglingOnAFreshInstallTurnsOffAndBackOnWithTheMusicFromItsStart) {
    sounds.startPlayingSound("GameMusic", 1, true);
    // Nothing is stored yet, which counts as on, so the first change must write OFF.
    sounds.changeSoundSettings();
    EXPECT_EQ(storedSetting(), "OFF");
    EXPECT_TRUE(sounds.isSoundOff());
    EXPECT_TRUE(*audio->playbacks[0].stopped);
    EXPECT_GE(audio->stopAllCalls, 1);

    sounds.changeSoundSettings();
    EXPECT_EQ(storedSetting(), "ON");
    // Switching on starts a second playback from position 0 and does not resume the stopped one.
    ASSERT_EQ(audio->playbacks.size(), 2u);
    EXPECT_EQ(audio->playbacks[1].label(), "music");
    EXPECT_EQ(audio->playbacks[1].startMs, 0);
    EXPECT_EQ(audio->playbacks[1].repeatCount, 99);
    EXPECT_FALSE(*audio->playbacks[1].stopped);
}

TEST_F(SoundServiceTest, TheSettingIsWrittenThroughToTheDevice) {
    sounds.changeSoundSettings();
    // Reads the file through a separate object, so a value held just in the store's memory would
    // not pass.
    const auto onDisk = platform::JsonFileStore(platform::DataDirectory::path(), "mahjong").load();
    EXPECT_EQ(onDisk.value("soundSetting", ""), "OFF");
}

TEST_F(SoundServiceTest, LeavingTheForegroundSilencesAllAndComingBackRestartsOnlyTheMusic) {
    sounds.startPlayingSound("GameMusic", 1, true);
    sounds.startPlayingSound("ClickSFX");
    auto& lifecycle = platform::AppLifecycle::getInstance();
    lifecycle.setActive(false);
    EXPECT_TRUE(*audio->playbacks[0].stopped);
    EXPECT_TRUE(*audio->playbacks[1].stopped);

    lifecycle.setActive(true);
    // Three playbacks in all: the two from before and the restarted music. The click is not
    // repeated.
    ASSERT_EQ(audio->playbacks.size(), 3u);
    EXPECT_EQ(audio->playbacks[2].label(), "music");
    EXPECT_EQ(audio->playbacks[2].repeatCount, 99);
}

TEST_F(SoundServiceTest, ComingBackWithTheSoundOffStartsNothing) {
    storeSetting("OFF");
    auto& lifecycle = platform::AppLifecycle::getInstance();
    // Both calls are needed, because the restart belongs to the return from an inactive state.
    lifecycle.setActive(false);
    lifecycle.setActive(true);
    EXPECT_TRUE(audio->playbacks.empty());
}

TEST_F(SoundServiceTest, ALoopingSoundAskedForBeforeItCameStartsWhenItComesUnlessStoppedMeanwhile) {
    auto& lifecycle = platform::AppLifecycle::getInstance();
    // The volume 0.5 tells this request apart from the service's own restart of the music, which
    // uses 1.
    const auto music = [&] { sounds.startPlayingSound("GameMusic", 0.5, true); };
    struct Case {
        const char* meanwhile;
        std::function<void()> run;
        std::size_t plays;
        double volume;
    };
    // Plays is what must have started once the music is here. A request that loops waits, and two
    // of them still give one playback; a request that does not loop is dropped. Stopping,
    // switching off or leaving cancels the wait. Switching on again or coming back asks anew at
    // full volume, hence 1 and not 0.5 in those rows.
    const Case cases[] = {
        {"asked for", music, 1, 0.5},
        {"asked for twice", [&] { music(); music(); }, 1, 0.5},
        {"never asked for", [] {}, 0, 0},
        {"asked for once, not looping", [&] { sounds.startPlayingSound("GameMusic"); }, 0, 0},
        {"stopped", [&] { music(); sounds.stopPlayingSound("GameMusic"); }, 0, 0},
        {"all stopped", [&] { music(); sounds.stopSounds(); }, 0, 0},
        {"sound switched off", [&] { music(); sounds.changeSoundSettings(); }, 0, 0},
        {"switched off and on", [&] { music(); sounds.changeSoundSettings(); sounds.changeSoundSettings(); }, 1, 1},
        {"left the foreground", [&] { music(); lifecycle.setActive(false); }, 0, 0},
        {"left and came back", [&] { music(); lifecycle.setActive(false); lifecycle.setActive(true); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        // The rows share one store and one service, so each begins by undoing the last: a stored
        // OFF is removed, the app is made active again, and stopSounds() drops a request still
        // waiting. The recorded list is cleared at the end because becoming active can itself
        // start music.
        store.reset();
        *catalogue->musicHere = false;
        assets.setContentScaleFactor(1);
        lifecycle.setActive(true);
        sounds.stopSounds();
        audio->playbacks.clear();

        EXPECT_NO_THROW(c.run()) << "a sound to come is no missing sound";
        // An arrival call that finds the music still missing must start nothing and must keep the
        // request waiting.
        sounds.soundsArrived();
        EXPECT_TRUE(audio->playbacks.empty()) << "nothing has come yet";
        *catalogue->musicHere = true;
        sounds.soundsArrived();
        // The second call finds the request already served; a request that was not cleared would
        // give two playbacks.
        sounds.soundsArrived();
        ASSERT_EQ(audio->playbacks.size(), c.plays);
        // Rows that expect no playback have no first entry to look at.
        if (c.plays == 0) continue;
        EXPECT_EQ(audio->playbacks[0].label(), "music");
        EXPECT_EQ(audio->playbacks[0].startMs, 0);
        EXPECT_EQ(audio->playbacks[0].repeatCount, 99);
        EXPECT_EQ(audio->playbacks[0].volume, c.volume);
        EXPECT_EQ(sounds.soundChannels().count("GameMusic"), 1u);
    }
}

}  // namespace
