// The game's own catalogue through the registry, as start-up uses it, with
// SDL's dummy audio driver decoding the real sounds.

#include "mahjong/assets/AssetEmbeds.h"

#include <gtest/gtest.h>

#include "framework/assets/GameAssets.h"
#include "framework/sounds/SoundService.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "platform/audio/AudioSources.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Scale9Image.h"
#include "platform/sdl/SdlAudio.h"

namespace {

// Flattens each entry to "name:type@scale", such as "Game:ATLAS@2", so one comparison covers a
// whole list, its order included. The expected "@1" relies on the scale being an integer, since
// std::to_string would write a double as "1.000000".
std::vector<std::string> names(const std::vector<fw::GameTexture>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name() + ":" + e.textureType() + "@" + std::to_string(e.drawnScale()));
    return out;
}

TEST(AssetEmbeds, ListsTheGamesEntriesInOrder) {
    const mj::AssetEmbeds embeds;
    EXPECT_EQ(names(embeds.gameBitmaps()), (std::vector<std::string>{"BlackTexture:BITMAP@1"}));
    EXPECT_EQ(names(embeds.gameTextures()),
              (std::vector<std::string>{"Game:ATLAS@1", "Game:ATLAS@2", "StickRiceFont:FONT@1"}));
    // Each scale is listed once, although both the atlas and the font have an entry at 1.
    EXPECT_EQ(embeds.textureScales(), (std::vector<int>{1, 2}));
    const auto sounds = embeds.gameSounds();
    // An assertion, not an expectation, because the lines below index up to 5.
    ASSERT_EQ(sounds.size(), 6u);
    EXPECT_EQ(sounds[0].name(), "GameMusic");
    EXPECT_EQ(sounds[1].name(), "ClickSFX");
    EXPECT_EQ(sounds[2].name(), "MatchSFX");
    EXPECT_EQ(sounds[3].name(), "BlockedSFX");
    EXPECT_EQ(sounds[4].name(), "LevelCompletedSFX");
    EXPECT_EQ(sounds[5].name(), "TickSFX");
    EXPECT_TRUE(embeds.gameEmitters().empty());
    EXPECT_FALSE(embeds.gameBitmaps()[0].xml()) << "a stand-alone bitmap has no descriptor";
}

// Both images come from static functions, so no GameAssets has to be set up before they can be
// decoded.
TEST(AssetEmbeds, TheStartUpImageIsNotInTheRegistryButDecodes) {
    const auto loading = mj::AssetEmbeds::Loading();
    EXPECT_EQ(loading->width, 1024);
    EXPECT_EQ(loading->height, 768);
    EXPECT_EQ(mj::AssetEmbeds::launcherIcon()->width, 96);
}

// Gives each test a registry filled from the real catalogue at scale 1, with a dummy audio backend
// in place. Tests that need another density change the scale factor themselves and must look their
// textures up again afterwards.
class GameCatalogue : public ::testing::Test {
protected:
    GameCatalogue() {
        assets.init(std::make_shared<mj::AssetEmbeds>());
        assets.setContentScaleFactor(1);
    }
    // Runs before the members are destroyed, so the assets are disposed of while the audio backend
    // is still in scope.
    ~GameCatalogue() override { assets.dispose(); }

    // Must stay declared above assets: members are built in order and destroyed in reverse, so the
    // backend is there before the constructor body loads the catalogue and goes away after assets.
    platform::ScopedAudioBackend useAudio{platform::SdlAudio::open(platform::SdlAudio::Output::Dummy)};
    fw::GameAssets assets;
};

TEST_F(GameCatalogue, MakesTheAtlasTheFontAndTheSounds) {
    const auto body = assets.getAtlasTexture("Game", "game/screens/mainScreen/mahjong/state_normal");
    ASSERT_NE(body, nullptr);
    EXPECT_DOUBLE_EQ(body->width(), 58);
    EXPECT_DOUBLE_EQ(body->height(), 72);
    EXPECT_EQ(assets.getAtlas("Game")->getTextures("game/screens/mainScreen/mahjong/pattern_").size(), 42u);
    EXPECT_DOUBLE_EQ(assets.getBitmap("BlackTexture")->width(), 18);

    // The font has two names: the catalogue entry is "StickRiceFont", while the font registry
    // knows it as "StickRice". fontName() maps the first to the second.
    const auto font = platform::FontRegistry::getInstance().getFont("StickRice");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(assets.fontName("StickRiceFont"), "StickRice");
    EXPECT_DOUBLE_EQ(font->size(), 80);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 74);
    EXPECT_EQ(font->numChars(), 95);

    ASSERT_NE(assets.getSound("GameMusic"), nullptr);
    EXPECT_GE(assets.getSound("GameMusic")->lengthMs(), 60000);
    ASSERT_NE(assets.getSound("ClickSFX"), nullptr);
    EXPECT_LT(assets.getSound("ClickSFX")->lengthMs(), 300);
    // Effects, not music: none holds a player up.
    for (const char* effect : {"MatchSFX", "BlockedSFX", "LevelCompletedSFX", "TickSFX"}) {
        ASSERT_NE(assets.getSound(effect), nullptr) << effect;
        EXPECT_LT(assets.getSound(effect)->lengthMs(), 2000) << effect;
    }
    EXPECT_EQ(assets.getEmitter("anything"), nullptr);
}

TEST_F(GameCatalogue, AHighDensityScreenKeepsTheScaleTheArtIsDrawnFor) {
    // A phone's back buffer is 1.5 to 3 times the stage: the regions must
    // keep their size in stage units, or the nine-slice grids fall outside.
    for (double density : {1.5, 2.0, 3.0}) {
        // The same registry is switched three times, so both textures are fetched anew in each
        // pass. The grid reaches from 8 to 10 on both axes, and a region that shrank below 10
        // units could no longer contain it.
        assets.setContentScaleFactor(density);
        const auto cover = assets.getAtlasTexture("Game", "general/blackTexture");
        ASSERT_NE(cover, nullptr);
        EXPECT_NO_THROW(platform::Scale9Image(cover, platform::Rectangle{8, 8, 2, 2})) << density;
        EXPECT_DOUBLE_EQ(assets.getAtlasTexture("Game", "game/screens/mainScreen/mahjong/state_normal")->width(), 58)
            << density;
    }
}

TEST_F(GameCatalogue, TheTwoXAtlasHoldsEveryRegionOfTheOneXAtlasAtTheSameSizeInUnits) {
    const auto one = assets.getAtlas("Game");
    const auto fontBefore = platform::FontRegistry::getInstance().getFont("StickRice");
    ASSERT_NE(fontBefore, nullptr);
    // Kept as a plain number, so the comparison at the end does not depend on what the scale
    // change does to the registered font.
    const double glyphWidth = fontBefore->getChar('M')->width;
    assets.setContentScaleFactor(2);
    const auto two = assets.getAtlas("Game");
    // If the switch left the 1x atlas in place, the comparisons below would set it against itself.
    ASSERT_NE(one, two);
    const auto names = one->getNames("");
    EXPECT_EQ(two->getNames(""), names);
    for (const auto& name : names) {
        const auto a = one->getTexture(name), b = two->getTexture(name);
        // Widths are in stage units: at scale 2 a tile body 58 units wide covers 116 pixels of the
        // atlas.
        EXPECT_DOUBLE_EQ(b->width(), a->width()) << name;
        EXPECT_DOUBLE_EQ(b->height(), a->height()) << name;
        EXPECT_DOUBLE_EQ(b->scale(), 2) << name;
    }
    EXPECT_EQ(two->getTexture(names.front())->base()->width(), 4096);
    // The font is drawn for 1x only and keeps its glyphs' size.
    EXPECT_DOUBLE_EQ(platform::FontRegistry::getInstance().getFont("StickRice")->getChar('M')->width, glyphWidth);
}

TEST_F(GameCatalogue, TheLayoutDocumentHoldsTheGameScreen) {
    const auto layout = assets.getGameXml();
    bool found = false;
    // Looks at the root's direct children only. A child without a name attribute yields an empty
    // string and does not match.
    for (auto child : layout->document_element().children()) found |= std::string(child.attribute("name").value()) == "game";
    EXPECT_TRUE(found);
}

TEST_F(GameCatalogue, TheSoundServicePlaysTheMusicOnTheDummyDriver) {
    auto& store = fw::DefaultLocalStorage::getInstance();
    // The store is initialised first because the sound service is handed it next. Both are
    // process-wide instances, unlike assets, which belongs to this test.
    store.init("mahjong");
    auto& sounds = fw::SoundService::getInstance();
    sounds.init(store, assets);
    sounds.startPlayingSound("GameMusic", 1, true);
    sounds.startPlayingSound("ClickSFX");
    // Channels are keyed by sound name, and the effect has its own beside the music. Only the
    // music is checked for playing, as the click lasts under 300 ms.
    ASSERT_EQ(sounds.soundChannels().size(), 2u);
    EXPECT_TRUE(sounds.soundChannels().at("GameMusic")->playing());
    sounds.stopSounds();
    // The channel has to stay in the map after stopping, or at() would throw here.
    EXPECT_FALSE(sounds.soundChannels().at("GameMusic")->playing());
}

}  // namespace
