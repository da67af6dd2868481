/*
 * Calls the layoutBuilder factories with small XML snippets and checks the display objects they
 * return or the messages they throw. Attributes fall back to defaults when absent, textures are
 * looked up by name, and children such as label and upState supply the parts of buttons and text
 * fields. Numbers that are infinite or too large are refused, with a message that quotes the
 * element. The expected sizes rest on the fixture's textures, such as tile at 58x72.
 */
#include <cmath>
#include <functional>

#include "framework/view/component/ButtonWithScalableBackground.h"
#include "framework/view/component/PopupBackground.h"
#include "support/KitFixture.h"

using test::messageOf;

namespace {

class LayoutBuilderTest : public test::KitFixture {};

// An empty subclass, so that a dynamic_cast can tell a sprite made by the registered factory from
// a plain container.
class LevelButtonsLike : public platform::Container {};

}  // namespace

TEST_F(LayoutBuilderTest, ImagesShowAtTheirTextureSizeTimesTheScale) {
    // The size is set before the scale, and the scale replaces what it implied.
    auto plain = layoutBuilder.createImageComponent(assets, "Game",
                                                    element(R"(<image imageName="tile" width="116" height="10"/>)"));
    // Width 116 implies a scale of 2 on the 58 wide texture, but the absent scaleX then sets the
    // scale to 1, which leaves 58.
    EXPECT_DOUBLE_EQ(plain->width(), 58);
    EXPECT_DOUBLE_EQ(plain->height(), 72);
    auto scaled = layoutBuilder.createImageComponent(
        assets, "Game", element(R"(<image imageName="tile" width="116" scaleX="2" scaleY="0.5"/>)"));
    // This 116 comes from the scale, 58 * 2, and not from the width attribute; the height is 72 *
    // 0.5 = 36.
    EXPECT_DOUBLE_EQ(scaled->width(), 116);
    EXPECT_DOUBLE_EQ(scaled->height(), 36);
}

TEST_F(LayoutBuilderTest, AbsentAttributesTakeTheirDefaults) {
    auto image = layoutBuilder.createImageComponent(
        assets, "Game", element(R"(<image imageName="tile" x="0x10" y="-2.5e1" visible="" touchable="true"/>)"));
    // Numbers may be written in hex or with an exponent: 0x10 is 16 and -2.5e1 is -25.
    EXPECT_DOUBLE_EQ(image->x(), 16);
    EXPECT_DOUBLE_EQ(image->y(), -25);
    EXPECT_DOUBLE_EQ(image->alpha(), 0) << "no alpha: fully transparent";
    EXPECT_TRUE(image->visible()) << "an empty flag takes the default";
    EXPECT_FALSE(image->touchable()) << "images never take touches";
    auto hidden =
        layoutBuilder.createImageComponent(assets, "Game", element(R"(<image imageName="tile" visible="TRUE"/>)"));
    EXPECT_FALSE(hidden->visible()) << "only the exact text true is true";
    auto sprite = layoutBuilder.createSpriteComponent(element(R"(<sprite name="box" pivotX="4" alpha="1"/>)"), noSprites);
    EXPECT_EQ(sprite->name(), "box");
    EXPECT_FALSE(sprite->touchable());
    EXPECT_DOUBLE_EQ(sprite->pivotX(), 4);
    // Scale defaults to 1 while alpha defaults to 0, so an element written without alpha has its
    // full size but cannot be seen.
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 1);
}

TEST_F(LayoutBuilderTest, SpritesOfARegisteredClassAreMadeFromIt) {
    // The table maps the value of the class attribute to a function that makes the sprite, so each
    // sprite is a new object.
    fw::AtlasSprites sprites{{"LevelButtons", [] { return std::make_shared<LevelButtonsLike>(); }}};
    auto made = layoutBuilder.createSpriteComponent(element(R"(<sprite class="LevelButtons" touchable="true"/>)"), sprites);
    EXPECT_NE(dynamic_cast<LevelButtonsLike*>(made.get()), nullptr);
    EXPECT_TRUE(made->touchable());
    // A class name that is not in the table throws instead of falling back to a plain sprite.
    EXPECT_EQ(messageOf([&] { layoutBuilder.createSpriteComponent(element(R"(<sprite class="ReelsComponent"/>)"), sprites); }),
              "Missing class referenced in atlas: ReelsComponent");
}

TEST_F(LayoutBuilderTest, ButtonsTakeTheLastOfEachStateChild) {
    // There are two labels and two upStates, and the later one of each wins. The disabledState
    // names a texture that does not exist, yet the button is built, so that child must not lead to
    // a texture lookup.
    auto button = layoutBuilder.createButtonComponent(assets, "Game", element(R"(
        <button name="ok" x="5" scaleX="0.5" scaleY="0.5" alpha="1">
          <label text="first"/>
          <upState imageName="tile"/>
          <upState imageName="up"/>
          <label text="second" textFormat="StickRice" textSize="30" textColor="0xF3D99A" fontBold="true"/>
          <disabledState imageName="nowhere"/>
        </button>)"));
    EXPECT_EQ(button->name(), "ok");
    EXPECT_EQ(button->text(), "second");
    EXPECT_EQ(button->upState(), texture("up"));
    EXPECT_EQ(button->downState(), nullptr) << "without downState the default pressed look";
    // The up texture is 80 wide, so scaleX 0.5 gives 40.
    EXPECT_DOUBLE_EQ(button->width(), 40);
    EXPECT_EQ(button->textField().fontName(), "StickRice");
    EXPECT_DOUBLE_EQ(button->textField().fontSize(), 30);
    EXPECT_EQ(button->textField().color(), platform::Color::rgb(0xF3D99A));
    EXPECT_TRUE(button->textField().bold());
}

TEST_F(LayoutBuilderTest, TextFieldsNeedLabelsAndNothingElse) {
    auto field = layoutBuilder.createTextField(element(R"(
        <textField x="3" width="200" height="40" touchable="true" alpha="1">
          <label text="Time: 00:00" textSize="28" border="true" autoScale="true" hAlign="left" vAlign="bottom"/>
        </textField>)"));
    EXPECT_EQ(field->text(), "Time: 00:00");
    EXPECT_DOUBLE_EQ(field->width(), 200);
    EXPECT_DOUBLE_EQ(field->height(), 40);
    EXPECT_EQ(field->color(), platform::Color::rgb(0x000000)) << "no textColor: black";
    EXPECT_TRUE(field->touchable());
    EXPECT_TRUE(field->border());
    EXPECT_TRUE(field->autoScale());
    EXPECT_EQ(field->hAlign(), platform::HAlign::Left);
    EXPECT_EQ(field->vAlign(), platform::VAlign::Bottom);
    // The layout word "middle" maps to VAlign::Center, and an absent hAlign centres the text as
    // well.
    auto centred = layoutBuilder.createTextField(element(R"(<textField><label text="a" vAlign="middle"/></textField>)"));
    EXPECT_EQ(centred->hAlign(), platform::HAlign::Center);
    EXPECT_EQ(centred->vAlign(), platform::VAlign::Center);

    // Having a label is not enough: a child of another kind fails too, with the same message as a
    // field without children. The message quotes the whole element as XML, so the faulty place in
    // a layout can be found.
    EXPECT_EQ(messageOf([&] {
                  layoutBuilder.createTextField(
                      element(R"(<textField name="t"><label text="a"/><upState imageName="up"/></textField>)"));
              }),
              R"(Label missing for text field: <textField name="t"><label text="a"/><upState imageName="up"/></textField>)");
    EXPECT_EQ(messageOf([&] { layoutBuilder.createTextField(element(R"(<textField name="t"/>)")); }),
              R"(Label missing for text field: <textField name="t"/>)");
}

TEST_F(LayoutBuilderTest, NineSliceAndTiledImagesTakeTheirSizeAsArea) {
    auto nine = layoutBuilder.createScale9ImageComponent(
        assets, "Game",
        element(R"(<scale9Image imageName="pill" scale9Rectangle="30, 20,60,20" width="300" height="64"/>)"));
    // A space after a comma in the rectangle is accepted. The width sets the area that the slices
    // fill, so scaleX stays 1 and the corners keep their proportions.
    EXPECT_EQ(nine->grid(), (platform::Rectangle{30, 20, 60, 20}));
    EXPECT_DOUBLE_EQ(nine->width(), 300);
    EXPECT_DOUBLE_EQ(nine->scaleX(), 1);
    EXPECT_FALSE(nine->touchable());
    // A rectangle of three numbers throws; the missing height is not taken as 0.
    EXPECT_THROW(layoutBuilder.createScale9ImageComponent(
                     assets, "Game", element(R"(<scale9Image imageName="pill" scale9Rectangle="30,20,60"/>)")),
                 std::invalid_argument);
    auto tiled = layoutBuilder.createTiledImageComponent(
        assets, "Game", element(R"(<tiledImage imageName="tile" width="500" height="100" scaleX="3"/>)"));
    // If scaleX were applied, this would be 1500.
    EXPECT_DOUBLE_EQ(tiled->width(), 500) << "tiled images read no scale";
    EXPECT_DOUBLE_EQ(tiled->height(), 100);
}

TEST_F(LayoutBuilderTest, MovieClipsTakeEveryRegionOfThePrefixInNameOrderStopped) {
    auto clip =
        layoutBuilder.createMovieClipComponent(assets, "Game", element(R"(<movieClip prefixName="anim/" alpha="1"/>)"));
    // The prefix alone selects the frames, and anim/a comes first by name. Without a rate in the
    // element the clip runs at 30 frames per second, but whoever uses it has to start it.
    EXPECT_EQ(clip->numFrames(), 3);
    EXPECT_DOUBLE_EQ(clip->fps(), 30);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->touchable());
    EXPECT_EQ(clip->texture(), texture("anim/a"));
}

TEST_F(LayoutBuilderTest, ScalableButtonsNeedLabelStatesAndGrid) {
    auto button = layoutBuilder.createButtonWithScalableBackgroundComponent(assets, "Game", element(R"(
        <buttonWithScalableBackground name="play" width="220" height="64" alpha="1" isToggle="true">
          <label text="Let's play!" textFormat="StickRice" textSize="34" textColor="0xFFF4DC"/>
          <upState imageName="pill"/><downState imageName="pill"/>
          <scaleRectangle x="30" y="20" width="60" height="20"/>
        </buttonWithScalableBackground>)"));
    EXPECT_EQ(button->name(), "play");
    EXPECT_TRUE(button->isToggle());
    EXPECT_DOUBLE_EQ(button->width(), 220);
    EXPECT_DOUBLE_EQ(button->height(), 64);
    EXPECT_EQ(button->title().text(), "Let's play!");
    EXPECT_DOUBLE_EQ(button->title().fontSize(), 34);
    EXPECT_EQ(button->title().color(), platform::Color::rgb(0xFFF4DC));
    // Label and both states are present here, so the missing scaleRectangle alone causes the
    // failure. The message does not say which part is absent.
    EXPECT_EQ(messageOf([&] {
                  layoutBuilder.createButtonWithScalableBackgroundComponent(assets, "Game", element(R"(
                      <buttonWithScalableBackground><label text="x"/><upState imageName="pill"/>
                        <downState imageName="pill"/></buttonWithScalableBackground>)"));
              }),
              "One of the required definition is missing to create ButtonWithScalableBackground");
}

TEST_F(LayoutBuilderTest, PopupBackgroundsRecordTheirSize) {
    auto background = layoutBuilder.createPopupBackgroundComponent(
        assets, "Game", element(R"(<popupBackground x="232" width="560" height="420" touchable="true" alpha="1"/>)"));
    EXPECT_DOUBLE_EQ(background->backgroundWidth(), 560);
    EXPECT_DOUBLE_EQ(background->backgroundHeight(), 420);
    EXPECT_DOUBLE_EQ(background->scaleX(), 1) << "the size is recorded, not applied as a scale";
    EXPECT_DOUBLE_EQ(background->x(), 232);
}

TEST_F(LayoutBuilderTest, AMissingTextureNamesTheTexture) {
    EXPECT_EQ(messageOf([&] {
                  layoutBuilder.createImageComponent(assets, "Game", element(R"(<image imageName="game/typo"/>)"));
              }),
              "Texture is null textureName=game/typo");
    // The up texture exists, so the message names the one for the down state. A button may leave
    // out downState, but one that names an unknown texture fails.
    EXPECT_EQ(messageOf([&] {
                  layoutBuilder.createButtonComponent(
                      assets, "Game", element(R"(<button><upState imageName="up"/><downState imageName="dwn"/></button>)"));
              }),
              "Texture is null textureName=dwn");
}

// Layout numbers can read as infinity ("1e999"); as sizes they used to reach
// integer conversions, endless tiling and multi-gigabyte allocations.
TEST_F(LayoutBuilderTest, NonFiniteAndAbsurdSizesAreRefusedNamingTheElement) {
    // Each case pairs a factory with its XML and the exact message, so one loop can cover five
    // factories.
    struct Case {
        std::function<void(const platform::XmlElement&)> create;
        const char* xml;
        const char* message;
    };
    // These wrappers drop the returned object, which gives factories with different results and
    // parameters one shared signature.
    const auto popup = [&](const platform::XmlElement& e) { layoutBuilder.createPopupBackgroundComponent(assets, "Game", e); };
    const auto tiled = [&](const platform::XmlElement& e) { layoutBuilder.createTiledImageComponent(assets, "Game", e); };
    const auto image = [&](const platform::XmlElement& e) { layoutBuilder.createImageComponent(assets, "Game", e); };
    const auto field = [&](const platform::XmlElement& e) { layoutBuilder.createTextField(e); };
    const auto nine = [&](const platform::XmlElement& e) { layoutBuilder.createScale9ImageComponent(assets, "Game", e); };
    // Finiteness is judged before the limit: 1e999 overflows a double to infinity and gets the
    // "finite number" message, while 1e300 and 1e8 are finite and fail against 16384. x and scaleX
    // must be finite as well. For textSize the message quotes the label that carries it, not the
    // text field around it. An infinite number inside scale9Rectangle gets that attribute's own
    // message about four numbers.
    const Case cases[] = {
        {popup, R"(<popupBackground width="1e300" height="40"/>)",
         R"(width must be at most 16384: <popupBackground width="1e300" height="40"/>)"},
        {popup, R"(<popupBackground width="40" height="1e999"/>)",
         R"(height must be a finite number: <popupBackground width="40" height="1e999"/>)"},
        {tiled, R"(<tiledImage imageName="tile" width="1e999" height="10"/>)",
         R"(width must be a finite number: <tiledImage imageName="tile" width="1e999" height="10"/>)"},
        {tiled, R"(<tiledImage imageName="tile" width="1e8" height="10"/>)",
         R"(width must be at most 16384: <tiledImage imageName="tile" width="1e8" height="10"/>)"},
        {image, R"(<image imageName="up" x="-1e999"/>)", R"(x must be a finite number: <image imageName="up" x="-1e999"/>)"},
        {image, R"(<image imageName="up" scaleX="1e999"/>)",
         R"(scaleX must be a finite number: <image imageName="up" scaleX="1e999"/>)"},
        {field, R"(<textField width="1e8" height="10"><label text="a"/></textField>)",
         R"(width must be at most 16384: <textField width="1e8" height="10"><label text="a"/></textField>)"},
        {field, R"(<textField width="10" height="10"><label text="a" textSize="1e999"/></textField>)",
         R"(textSize must be a finite number: <label text="a" textSize="1e999"/>)"},
        {nine, R"(<scale9Image imageName="pill" scale9Rectangle="0,0,1e999,2"/>)",
         R"(scale9Rectangle must be four numbers x,y,width,height: <scale9Image imageName="pill" scale9Rectangle="0,0,1e999,2"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(messageOf([&] { c.create(element(c.xml)); }), c.message);
    }
    // The largest size is still taken.
    auto wide = layoutBuilder.createTiledImageComponent(
        assets, "Game", element(R"(<tiledImage imageName="tile" width="16384" height="10"/>)"));
    EXPECT_DOUBLE_EQ(wide->width(), 16384);
}
