/*
 * Checks how fw::GameAssets makes, caches and drops its assets, using an in-memory catalogue whose
 * image sources count their calls. The fixture installs a recording audio backend and calls init()
 * with the catalogue, but leaves the scale unset. A test then calls setContentScaleFactor(), which
 * picks the scale and makes sounds, fonts and emitters, while atlases and bitmaps wait until they
 * are asked for. The catalogue stays shared with the assets, so a test can change its fields
 * midway and set the factor again to see the effect. The last test calls TextureUtility directly.
 */
#include "framework/assets/GameAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "framework/assets/TextureUtility.h"
#include "platform/audio/AudioSources.h"
#include "platform/display/FontRegistry.h"
#include "platform/render/PngCodec.h"
#include "platform/xml/XmlDocument.h"
#include "support/RecordingAudio.h"
#include "support/FailsWith.h"

namespace {

using fw::GameTexture;

// The text is captured by value and parsed anew on each call, so malformed XML throws when the
// source is run, not when the catalogue is built. The returned pointer shares the document, which
// therefore outlives the temporary XmlDocument.
fw::XmlSource xml(std::string text) {
    return [text] { return platform::XmlDocument::parse(text).document(); };
}

std::shared_ptr<const platform::Image> image(int w, int h) { return std::make_shared<const platform::Image>(w, h); }

// Two 8 x 8 regions side by side fill the 16 x 8 image that the entries pair with this text.
// Region "a" is thus 8 units wide at scale 1 and 4 at scale 2.
const char* const REGIONS =
    R"(<TextureAtlas imagePath="t.png"><SubTexture name="a" x="0" y="0" width="8" height="8"/>)"
    R"(<SubTexture name="b" x="8" y="0" width="8" height="8"/></TextureAtlas>)";
// The face "Tiny" differs on purpose from the entry name "TinyFont", so a test can tell which one
// the registry uses. Its single glyph, 65, is 4 wide.
const char* const FONT =
    R"(<font><info face="Tiny" size="8"/><common lineHeight="8" base="6" scaleW="16" scaleH="8" pages="1"/>)"
    R"(<pages><page id="0" file="t.png"/></pages><chars count="1">)"
    R"(<char id="65" x="0" y="0" width="4" height="6" xoffset="0" yoffset="0" xadvance="5" page="0"/></chars></font>)";

// A small catalogue that counts how often each image is produced.
class Catalogue : public fw::EmbeddedAssets {
public:
    std::shared_ptr<const pugi::xml_document> gameXml() const override {
        return platform::XmlDocument::parse(R"(<game><screen name="game"/></game>)").document();
    }
    std::vector<GameTexture> gameBitmaps() const override {
        return {{"Black", nullptr, counted(bitmapMade, 4, 4), GameTexture::BITMAP}};
    }
    // Order matters: "Atlas" is listed twice and the tests expect the first entry to win, with a
    // separate counter on each. "Odd" and "Broken" cause errors only when they are asked for, so
    // they don't disturb the other tests.
    std::vector<GameTexture> gameTextures() const override {
        std::vector<GameTexture> out = {{"Atlas", xml(REGIONS), counted(atlasMade, 16, 8), GameTexture::ATLAS},
                                        {"TinyFont", xml(FONT), counted(fontMade, 16, 8), GameTexture::FONT},
                                        {"Atlas", xml(REGIONS), counted(secondAtlasMade, 16, 8), GameTexture::ATLAS},
                                        {"Odd", xml(REGIONS), counted(oddMade, 16, 8), "SPRITE"},
                                        {"Broken", xml(REGIONS), [] { return fw::TextureContent{}; },
                                         GameTexture::ATLAS}};
        return out;
    }
    // The closure of "Late" holds the shared flag, not its value at this moment, so a test that
    // flips the flag later changes what the next call of the source yields.
    std::vector<fw::GameSound> gameSounds() const override {
        return {{"Music", [] { return decode('m'); }},
                // Yields none until its file is there.
                {"Late", [here = lateFileHere]() -> std::shared_ptr<const platform::Sound> {
                     return *here ? decode('l') : nullptr;
                 }},
                {"NoSource", nullptr}};
    }
    std::vector<fw::GameEmitter> gameEmitters() const override { return emitters; }
    // Left unset, `scales` gives the base class's answer; a test sets it to play a catalogue drawn
    // for particular scales.
    std::vector<int> textureScales() const override {
        return scales ? *scales : fw::EmbeddedAssets::textureScales();
    }
    void dispose() override { ++disposed; }

    std::vector<fw::GameEmitter> emitters;
    std::optional<std::vector<int>> scales;
    // The counters are shared pointers because the sources keep a copy: this lets them count from
    // const methods, and the counter stays valid however long a source is kept.
    std::shared_ptr<int> atlasMade = std::make_shared<int>(0), secondAtlasMade = std::make_shared<int>(0),
                         bitmapMade = std::make_shared<int>(0), fontMade = std::make_shared<int>(0),
                         oddMade = std::make_shared<int>(0);
    std::shared_ptr<bool> lateFileHere = std::make_shared<bool>(false);
    int disposed = 0;

protected:
    // The one byte ends up as the label of the recording backend's fake sound, so 'm' is later
    // read back as "m". The backend is looked up when the source runs, so the scoped one must be
    // installed by then.
    static std::shared_ptr<const platform::Sound> decode(std::uint8_t byte) {
        const std::uint8_t bytes[] = {byte};
        return platform::AudioSources::getInstance().backend().decode(bytes);
    }
    // Counts runs of the returned source, not calls of gameTextures() or gameBitmaps(): listing
    // the catalogue leaves the counter alone.
    static fw::TextureSource counted(std::shared_ptr<int> counter, int w, int h) {
        return [counter, w, h] {
            ++*counter;
            return fw::TextureContent(image(w, h));
        };
    }
};

// Members are built in the order declared, so the audio backend is in place before init() runs in
// the constructor body, and `assets` is destroyed first, before the catalogue and the backend. The
// font registry is shared by the whole process; without the unregistering, "Tiny" could leak into
// a test that expects it to be absent.
class GameAssetsTest : public ::testing::Test {
protected:
    GameAssetsTest() { assets.init(catalogue); }
    ~GameAssetsTest() override { platform::FontRegistry::getInstance().unregisterFont("Tiny"); }

    std::shared_ptr<test::RecordingAudio> audio = std::make_shared<test::RecordingAudio>();
    platform::ScopedAudioBackend useAudio{audio};
    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    fw::GameAssets assets;
};

void expectError(const std::function<void()>& call, const std::string& message) {
    EXPECT_TRUE(test::failsWith([&] { call(); }, message));
}

TEST_F(GameAssetsTest, ScaleFactorIsOneBelowOneAndAHalfAndTwoFromThere) {
    EXPECT_EQ(assets.scaleFactor(), 1);
    // Only the first element spells out std::pair; the others take its type. The final 0.5 follows
    // 3.0, so the way back from scale 2 to 1 is covered too.
    for (auto [value, scale] : {std::pair{1.0, 1}, {1.49, 1}, {1.5, 2}, {3.0, 2}, {0.5, 1}}) {
        assets.setContentScaleFactor(value);
        EXPECT_EQ(assets.scaleFactor(), scale) << value;
        // Atlas textures are made at the scale in use: 8 pixels, 8 / scale units.
        EXPECT_DOUBLE_EQ(assets.getAtlasTexture("Atlas", "a")->width(), 8.0 / scale) << value;
    }
}

// Phones' screens, in CSS pixels and device pixels per CSS pixel, as the
// page sees them: it picks the atlas to fetch by the same threshold, and the
// program must take the one it fetched.
TEST_F(GameAssetsTest, TheWebTakesTheDoubleArtFromItsLowerThreshold) {
    // `desktop` and `web` are the scales expected under the default threshold and under the web's
    // lower one.
    struct Case {
        double width, height, ratio;
        int desktop, web;
    };
    // For 800 x 360 at 3 the smaller ratio is 360 / 768 = 0.46875, giving 1.40625: below 1.5, so 1
    // on the desktop, but 2 on the web. The rows at 1.2 and 1.19 pin the web threshold between
    // them. The upright 390 x 844 is limited by its width: 3 * 390 / 1024 is about 1.14, so 1 on
    // both.
    const Case cases[] = {{844, 390, 3, 2, 2},     {800, 360, 3, 1, 2},  {915, 412, 2.625, 1, 2},
                          {1280, 720, 1.5, 1, 2},  {640, 360, 2.75, 1, 2}, {1024, 768, 1.2, 1, 2},
                          {390, 844, 3, 1, 1},     {1024, 768, 1, 1, 1},  {640, 360, 2, 1, 1},
                          {1024, 768, 1.19, 1, 1}};
    for (const auto& c : cases) {
        // The factor at which a 1024 x 768 stage fits wholly inside the screen, in device pixels;
        // the tighter side decides.
        const double value = c.ratio * std::min(c.width / 1024, c.height / 768);
        EXPECT_EQ(fw::GameAssets::scaleFor(value), c.desktop) << c.width << " x " << c.height << " at " << c.ratio;
        // The threshold is static, shared by every GameAssets, so each round puts the default
        // back. Otherwise the desktop check of the next row, and later tests, would run with the
        // web's value. The checks in between are EXPECTs, which don't leave the loop before that
        // happens.
        fw::GameAssets::setDoubleScaleFrom(fw::GameAssets::WEB_DOUBLE_SCALE_FROM);
        assets.setContentScaleFactor(value);
        EXPECT_EQ(assets.scaleFactor(), c.web) << c.width << " x " << c.height << " at " << c.ratio;
        fw::GameAssets::setDoubleScaleFrom(fw::GameAssets::DOUBLE_SCALE_FROM);
    }
}

TEST_F(GameAssetsTest, TheScaleKeepsToTheScalesTheImagesAreDrawnFor) {
    struct Case {
        std::vector<int> drawn;
        double value;
        int scale;
    };
    // With one drawn scale, that scale wins whatever the factor: {1} stays at 1 even for 3.0, and
    // {2} gives 2 even for 1.0. With both, the 1.5 threshold decides, and {2, 1} shows that the
    // listing order doesn't matter.
    const Case cases[] = {{{1}, 1.0, 1}, {{1}, 1.5, 1}, {{1}, 3.0, 1}, {{2}, 1.0, 2},
                          {{2}, 3.0, 2}, {{1, 2}, 1.49, 1}, {{2, 1}, 2.0, 2}};
    for (const auto& c : cases) {
        // Changed after init(): the assets are expected to follow the catalogue's present answer
        // without another init().
        catalogue->scales = c.drawn;
        assets.setContentScaleFactor(c.value);
        EXPECT_EQ(assets.scaleFactor(), c.scale) << c.value << " with " << c.drawn.size() << " scales";
        EXPECT_DOUBLE_EQ(assets.getAtlasTexture("Atlas", "a")->width(), 8.0 / c.scale) << c.value;
    }
}

// An atlas drawn for 1x and for 2x under one name, and a font drawn for 1x
// only, as a catalogue with high-density art lists them.
class DrawnScalesCatalogue : public Catalogue {
public:
    std::vector<GameTexture> gameBitmaps() const override {
        return {{"Black", nullptr, counted(bitmapMade, 4, 4), GameTexture::BITMAP, 1}};
    }
    // The last field is the scale an entry is drawn for. The 2x atlas comes second under the same
    // name, so taking simply the first match would fail at scale 2.
    std::vector<GameTexture> gameTextures() const override {
        return {{"Atlas", xml(REGIONS), counted(atlasMade, 16, 8), GameTexture::ATLAS, 1},
                {"TinyFont", xml(FONT), counted(fontMade, 16, 8), GameTexture::FONT, 1},
                {"Atlas", xml(REGIONS_2X), counted(secondAtlasMade, 32, 16), GameTexture::ATLAS, 2}};
    }

private:
    // Every coordinate is double that of REGIONS, so "a" is 16 / 2 = 8 units wide at scale 2, the
    // same as 8 / 1 at scale 1.
    static constexpr const char* REGIONS_2X =
        R"(<TextureAtlas imagePath="t-2x.png"><SubTexture name="a" x="0" y="0" width="16" height="16"/>)"
        R"(<SubTexture name="b" x="16" y="0" width="16" height="16"/></TextureAtlas>)";
};

TEST(GameAssetsDrawnScales, EachScaleTakesTheAtlasDrawnForItAndNeverMakesTheOther) {
    struct Case {
        std::vector<int> drawn;
        double value;
        int scale;
        int made1x, made2x;
    };
    // The last two numbers are how often the 1x and the 2x image are made. One of them is 0 in
    // each row: the unused drawing must not cost a decode. {2} at 1.0 takes the 2x art, and {1} at
    // 3.0 the 1x art.
    const Case cases[] = {{{1, 2}, 1.0, 1, 1, 0}, {{1, 2}, 1.49, 1, 1, 0}, {{1, 2}, 1.5, 2, 0, 1},
                          {{1, 2}, 3.0, 2, 0, 1}, {{2}, 1.0, 2, 0, 1},     {{1}, 3.0, 1, 1, 0}};
    for (const auto& c : cases) {
        // Each round builds a fresh backend, catalogue and assets, so the counters start at 0 and
        // nothing cached under an earlier scale is reused.
        platform::ScopedAudioBackend useAudio{std::make_shared<test::RecordingAudio>()};
        auto catalogue = std::make_shared<DrawnScalesCatalogue>();
        catalogue->scales = c.drawn;
        fw::GameAssets assets;
        assets.init(catalogue);
        assets.setContentScaleFactor(c.value);
        EXPECT_EQ(assets.scaleFactor(), c.scale) << c.value;
        const auto a = assets.getAtlasTexture("Atlas", "a");
        ASSERT_NE(a, nullptr);
        // Both drawings are 8 units wide: the 2x one in twice the pixels.
        EXPECT_DOUBLE_EQ(a->width(), 8) << c.value;
        EXPECT_DOUBLE_EQ(a->scale(), c.scale) << c.value;
        EXPECT_EQ(*catalogue->atlasMade, c.made1x) << c.value;
        EXPECT_EQ(*catalogue->secondAtlasMade, c.made2x) << c.value;
        // Drawn for 1x only: made at 1x whatever the factor, so the glyphs
        // and the bitmap keep their size.
        const auto font = platform::FontRegistry::getInstance().getFont("Tiny");
        ASSERT_NE(font, nullptr);
        EXPECT_DOUBLE_EQ(font->getChar(65)->width, 4) << c.value;
        EXPECT_EQ(*catalogue->fontMade, 1) << c.value;
        EXPECT_DOUBLE_EQ(assets.getBitmap("Black")->width(), 4) << c.value;
        // Takes "Tiny" out of the process-wide registry, so the next round finds the font made
        // from its own catalogue. There is no fixture here to do it afterwards.
        assets.dispose();
    }
}

TEST_F(GameAssetsTest, AnAtlasIsBuiltOnceUntilTheScaleChangesFromTheFirstEntryOfItsName) {
    EXPECT_EQ(*catalogue->atlasMade, 0) << "atlases are made on demand";
    auto a = assets.getAtlasTexture("Atlas", "a");
    auto b = assets.getAtlasTexture("Atlas", "b");
    ASSERT_TRUE(a && b);
    // An equal base pointer shows that both regions are cut from one texture, and the next check
    // that the atlas hands out the same region object each time.
    EXPECT_EQ(a->base(), b->base());
    EXPECT_EQ(assets.getAtlas("Atlas")->getTexture("a"), a);
    EXPECT_EQ(*catalogue->atlasMade, 1);
    EXPECT_EQ(*catalogue->secondAtlasMade, 0);

    // The scale goes from 1 to 2, so the cached atlas is dropped; the count rises only at the next
    // request.
    assets.setContentScaleFactor(2);
    EXPECT_EQ(*catalogue->atlasMade, 1) << "a scale change only drops atlases";
    assets.getAtlasTexture("Atlas", "a");
    EXPECT_EQ(*catalogue->atlasMade, 2);
}

TEST_F(GameAssetsTest, AMissingRegionIsNoneAndAMissingAtlasAnError) {
    EXPECT_EQ(assets.getAtlasTexture("Atlas", "zzz"), nullptr);
    expectError([&] { assets.getAtlasTexture("Nope", "a"); }, "GameTexture is not found!");
    expectError([&] { assets.getAtlas("Nope"); }, "GameTexture is not found!");
    // "Atlas" does exist, but among the textures: bitmaps are looked up in their own list.
    expectError([&] { assets.getBitmap("Atlas"); }, "GameTexture is not found!");
}

TEST_F(GameAssetsTest, BadEntriesFailWithTheirMessages) {
    // The image and the regions of "Odd" are fine and only its type string is unknown, so the
    // error can come from nothing else.
    expectError([&] { assets.getAtlas("Odd"); }, "Unrecognised type");
    EXPECT_EQ(*catalogue->oddMade, 1) << "the texture is made before the type is looked at";
    expectError([&] { assets.getAtlas("Broken"); }, "Cannot create texture");
}

TEST_F(GameAssetsTest, ABitmapIsBuiltOnceAndKeptAcrossScaleChanges) {
    auto first = assets.getBitmap("Black");
    assets.setContentScaleFactor(2);
    EXPECT_EQ(assets.getBitmap("Black"), first);
    EXPECT_EQ(*catalogue->bitmapMade, 1);
    // The bitmap was made before any factor was set. Its 4 pixels remain 4 units at scale 2, where
    // a rebuilt atlas region would halve.
    EXPECT_DOUBLE_EQ(first->width(), 4);
}

TEST_F(GameAssetsTest, SoundsAndFontsExistOnlyOnceTheScaleFactorIsSet) {
    EXPECT_EQ(assets.getSound("Music"), nullptr);
    EXPECT_EQ(platform::FontRegistry::getInstance().getFont("Tiny"), nullptr);
    assets.setContentScaleFactor(1);
    ASSERT_NE(assets.getSound("Music"), nullptr);
    // The cast holds because the fixture's backend, which makes the sounds, is a RecordingAudio.
    EXPECT_EQ(static_cast<const test::RecordingAudio::FakeSound&>(*assets.getSound("Music")).label, "m");
    EXPECT_EQ(assets.getSound("Thunder"), nullptr);

    // Registered under the descriptor's face; the entry's name is only the key.
    const auto font = platform::FontRegistry::getInstance().getFont("Tiny");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->getChar(65), nullptr);
    EXPECT_EQ(assets.fontName("TinyFont"), "Tiny");
    EXPECT_EQ(platform::FontRegistry::getInstance().getFont("TinyFont"), nullptr);
    EXPECT_EQ(*catalogue->atlasMade, 0) << "setting the scale makes no atlas";
}

TEST_F(GameAssetsTest, ASoundWhoseSourceYieldsNoneIsToComeUntilItArrives) {
    assets.setContentScaleFactor(1);
    // A null sound alone doesn't say why it is missing. isSoundToCome() is true only for a listed
    // entry that has a source which has yielded nothing so far; an entry without a source and an
    // unlisted name are both false.
    EXPECT_EQ(assets.getSound("Late"), nullptr);
    EXPECT_TRUE(assets.isSoundToCome("Late"));
    EXPECT_FALSE(assets.isSoundToCome("Music"));
    EXPECT_FALSE(assets.isSoundToCome("NoSource")) << "without a source nothing comes";
    EXPECT_FALSE(assets.isSoundToCome("Thunder"));

    assets.makeArrivedSounds();
    EXPECT_TRUE(assets.isSoundToCome("Late")) << "asked again, still not there";
    // Kept to compare pointers after "Late" arrives: a second decode of "Music" would give another
    // object, and anything holding the old one would be left behind.
    auto music = assets.getSound("Music");
    *catalogue->lateFileHere = true;
    assets.makeArrivedSounds();
    ASSERT_NE(assets.getSound("Late"), nullptr);
    EXPECT_EQ(static_cast<const test::RecordingAudio::FakeSound&>(*assets.getSound("Late")).label, "l");
    EXPECT_FALSE(assets.isSoundToCome("Late"));
    EXPECT_EQ(assets.getSound("Music"), music) << "the sounds already made stay as they are";
}

TEST_F(GameAssetsTest, EachReadOfTheLayoutDocumentIsAFreshParse) {
    auto first = assets.getGameXml();
    auto second = assets.getGameXml();
    ASSERT_TRUE(first && second);
    // Two separate documents, so no reader shares a parsed tree with another.
    EXPECT_NE(first, second);
    EXPECT_STREQ(first->document_element().child("screen").attribute("name").value(), "game");
    EXPECT_STREQ(second->document_element().child("screen").attribute("name").value(), "game");
}

TEST_F(GameAssetsTest, EmittersTakeTheirTextureFromTheirAtlasAndStartAtTheOrigin) {
    assets.setContentScaleFactor(1);
    EXPECT_EQ(assets.getEmitter("Sparks"), nullptr) << "no emitters in the catalogue";

    catalogue->emitters = {{"Sparks", "Atlas", "b", xml(R"(<particleEmitterConfig maxParticles="3"/>)")}};
    // The emitters are read while the factor is being set, so the same value is set again to pick
    // up the new list; an unchanged factor must not be skipped.
    assets.setContentScaleFactor(1);
    auto sparks = assets.getEmitter("Sparks");
    ASSERT_NE(sparks, nullptr);
    // Sharing the atlas's own region means that an emitter, unlike sounds and fonts, causes its
    // atlas to be made as the scale is set.
    EXPECT_EQ(sparks->texture(), assets.getAtlasTexture("Atlas", "b"));
    EXPECT_EQ(sparks->source().tag(), "particleEmitterConfig");
    EXPECT_EQ(sparks->position().x, 0);
    EXPECT_EQ(sparks->position().y, 0);
    // withPoint() moves the emitter itself and returns it, not a copy. Since getEmitter() hands
    // out that same object, the new position is seen by the next caller.
    EXPECT_EQ(&sparks->withPoint({3, 4}), sparks.get());
    EXPECT_EQ(assets.getEmitter("Sparks")->position().x, 3);

    catalogue->emitters = {{"Smoke", "NoSuchAtlas", "b", xml("<x/>")}};
    // A wrong atlas name surfaces when the factor is set, not at a later getEmitter().
    expectError([&] { assets.setContentScaleFactor(1); }, "GameTexture is not found!");
}

TEST_F(GameAssetsTest, DisposeReleasesEverythingAndTheCatalogue) {
    assets.setContentScaleFactor(1);
    auto texture = assets.getAtlasTexture("Atlas", "a");
    assets.getBitmap("Black");
    assets.dispose();
    EXPECT_EQ(catalogue->disposed, 1);
    EXPECT_EQ(platform::FontRegistry::getInstance().getFont("Tiny"), nullptr);
    EXPECT_EQ(assets.getSound("Music"), nullptr);
    // A count of 1 proves that neither the atlas nor any cache still holds the region, while the
    // caller's texture remains usable.
    EXPECT_EQ(texture.use_count(), 1) << "the caller's reference is the last one";
    // After dispose() a lookup is a logic error even for a name the catalogue lists.
    EXPECT_THROW(assets.getAtlas("Atlas"), std::logic_error);
}

TEST(TextureUtility, MakesTexturesFromBitmapsAndFromCompressedBytesAtTheScale) {
    platform::Image picture(6, 4);
    picture.setPixel(1, 2, platform::Color::rgb(0xFF8000));
    // At scale 2 the 6 x 4 pixels measure 3 x 2 units.
    const auto bitmap = fw::TextureUtility::createAndScaleTexture(
        [&] { return fw::TextureContent(std::make_shared<const platform::Image>(picture)); }, 2);
    EXPECT_DOUBLE_EQ(bitmap->width(), 3);
    EXPECT_DOUBLE_EQ(bitmap->height(), 2);

    // PNG is lossless, so the marked pixel must come back with exactly its colour. Its unequal
    // coordinates (1, 2) would also expose swapped axes.
    const auto png = platform::encodePng(picture);
    const auto decoded = fw::TextureUtility::createAndScaleTexture(
        [&] { return fw::TextureContent(fw::CompressedTextureBytes{png}); }, 1);
    EXPECT_DOUBLE_EQ(decoded->width(), 6);
    EXPECT_EQ(decoded->base()->image()->pixel(1, 2), platform::Color::rgb(0xFF8000));

    // Content with neither an image nor bytes is refused, the same error that the "Broken" atlas
    // entry leads to.
    expectError([] { fw::TextureUtility::createAndScaleTexture([] { return fw::TextureContent{}; }, 1); },
                "Cannot create texture");
}

}  // namespace
