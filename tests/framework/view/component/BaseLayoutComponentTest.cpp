/*
 * Runs layout components on stages of several sizes, fed by small XML documents. A component
 * builds itself from the loaded layout when it is first added to a stage, then takes its scale and
 * position from the stage size. Built elements are found by name through a lookup that components
 * share. Popups pass through a queue that shows the topmost one above a single cover and removes
 * the cover with the last popup. A document must be loaded before a component reaches the stage.
 */
#include "support/KitFixture.h"

#include <cmath>

#include "framework/view/domain/GameConstants.h"
#include "platform/display/Button.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

using test::messageOf;
using test::TestComponent;

namespace {

// Elements marked include are built at set-up, while A and B are built only when queued. Kept is
// built at set-up but starts hidden. The position middle is not one the component knows.
const char* const DOCUMENT = R"(
<layout>
  <settings><popupBlackCover alpha="0.7"/></settings>
  <screen name="game">
    <component name="screen" position="centre">
      <image name="Background" include="true" dynamic="true" imageName="tile" alpha="1"/>
      <button name="play" include="true" dynamic="true" x="100" alpha="1"><upState imageName="up"/></button>
      <textField name="title" include="true" dynamic="true" alpha="1"><label text="Level 1"/></textField>
    </component>
    <component name="left" position="left"/>
    <component name="right" position="right"/>
    <component name="nowhere" position="middle"/>
    <component name="popups" position="centre">
      <sprite name="A" dynamic="true" touchable="true" alpha="1">
        <textField name="aText" dynamic="true" alpha="1"><label text="as written"/></textField>
      </sprite>
      <sprite name="B" dynamic="true" touchable="true" alpha="1"/>
      <sprite name="Kept" include="true" dynamic="true" visible="false" touchable="true" alpha="1"/>
    </component>
  </screen>
</layout>)";

class BaseLayoutComponentTest : public test::KitFixture {
protected:
    void SetUp() override { load(DOCUMENT); }

    // The stage is made on the first call, so the width and height of later calls in the same test
    // have no effect. addChild() triggers the component's set-up, so the returned component is
    // already built.
    std::shared_ptr<TestComponent> onStage(const std::string& name, int width = 1024, int height = 768) {
        if (!stage) stage = makeStage(width, height);
        auto c = std::make_shared<TestComponent>(componentBuilder, assets, name);
        stage->addChild(c);
        return c;
    }

    std::shared_ptr<platform::Stage> stage;
};

}  // namespace

TEST_F(BaseLayoutComponentTest, SetsItselfUpOnceWhenFirstOnTheStage) {
    auto c = std::make_shared<TestComponent>(componentBuilder, assets, "screen");
    // The constructor builds nothing, so there is no button to find until the component is on a
    // stage.
    EXPECT_EQ(c->component("play"), nullptr);
    auto freshStage = makeStage(1024, 768);
    freshStage->addChild(c);
    EXPECT_EQ(c->finished, 1);
    ASSERT_NE(c->component<platform::Button>("play"), nullptr);
    // Leaving the stage and coming back must not build the children a second time.
    c->removeFromParent();
    freshStage->addChild(c);
    EXPECT_EQ(c->finished, 1);
    EXPECT_EQ(c->numChildren(), 4) << "outline, background, button, title: built once";
    // The outline spans the design and stays hidden outside debug mode.
    EXPECT_FALSE(c->getChildAt(0)->visible());
    // On a stage of this size the scale is 1, so these are the measures of the design itself.
    EXPECT_DOUBLE_EQ(c->width(), 1024);
    EXPECT_DOUBLE_EQ(c->height(), 768);
}

TEST_F(BaseLayoutComponentTest, ScalesByTheStageHeightAndCentres) {
    struct Case {
        int width, height;
        double scale, x;
    };
    // The scale is the stage height over 768 and x centres the result. For 1920x1080 that is 1080
    // / 768 = 1.40625, a width of 1024 * 1.40625 = 1440, and x = (1920 - 1440) / 2 = 240.
    const Case cases[] = {{1920, 1080, 1.40625, 240}, {1024, 768, 1, 0}, {1280, 800, 800.0 / 768, 640 - 533.3333333}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
        auto freshStage = makeStage(k.width, k.height);
        auto c = std::make_shared<TestComponent>(componentBuilder, assets, "screen");
        freshStage->addChild(c);
        EXPECT_DOUBLE_EQ(c->scaleX(), k.scale);
        EXPECT_DOUBLE_EQ(c->scaleY(), k.scale);
        EXPECT_NEAR(c->x(), k.x, 1e-6);
        EXPECT_DOUBLE_EQ(c->y(), 0);
    }
}

TEST_F(BaseLayoutComponentTest, PositionsByThePositionAttributeAndScalesByAspectMode) {
    auto freshStage = makeStage(1920, 1080);
    struct Case {
        const char* component;
        double x;
    };
    for (const Case& k : {Case{"left", 0}, Case{"right", 1920 - 1440}, Case{"nowhere", 0}}) {
        auto c = std::make_shared<TestComponent>(componentBuilder, assets, k.component);
        // A start value that no position gives: left must replace it with 0, while the unknown
        // position must leave it. The 0 in the row for nowhere is not compared.
        c->setX(7);
        freshStage->addChild(c);
        EXPECT_DOUBLE_EQ(c->x(), k.component == std::string("nowhere") ? 7 : k.x) << k.component;
    }
    auto c = std::make_shared<TestComponent>(componentBuilder, assets, "left");
    freshStage->addChild(c);
    // This mode scales by width, 1920 / 1024 = 1.875, where the set-up used the height.
    c->scaleComponent(fw::GameConstants::PORTRAIT);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1920.0 / 1024);
    // Each axis gets its own scale here, 1.875 across and 1.40625 down, so the design fills the
    // stage without keeping its proportions.
    c->scaleComponent(fw::GameConstants::FULL_SCREEN);
    EXPECT_DOUBLE_EQ(c->width(), 1920);
    EXPECT_DOUBLE_EQ(c->height(), 1080);
    // An unknown mode leaves the earlier scale in place and raises no error.
    c->scaleComponent("SQUARE");
    EXPECT_DOUBLE_EQ(c->width(), 1920);
}

TEST_F(BaseLayoutComponentTest, AMissingComponentFailsAtSetUp) {
    auto freshStage = makeStage(1024, 768);
    auto c = std::make_shared<TestComponent>(componentBuilder, assets, "levelScreen");
    // The constructor accepted the wrong name; the layout is searched only at set-up, so the error
    // comes out of addChild().
    EXPECT_EQ(messageOf([&] { freshStage->addChild(c); }),
              "Layout definition does not contain component with name: levelScreen in screen called game");
}

TEST_F(BaseLayoutComponentTest, SeesWhatOtherComponentsRegisterAfterItsOwnBuild) {
    auto popups = onStage("popups");
    EXPECT_EQ(popups->component("play"), nullptr);
    auto screen = onStage("screen");
    EXPECT_EQ(popups->component("play"), screen->component("play"));
    // Needed beside the comparison above, which two null pointers would also pass.
    EXPECT_NE(popups->component("play"), nullptr);
}

TEST_F(BaseLayoutComponentTest, ClickListenersByNameWithAndWithoutTheName) {
    auto c = onStage("screen");
    std::vector<std::string> calls;
    c->registerClickListener("play", std::function<void()>([&] { calls.push_back("first"); }));
    // A second listener under the same name replaces the first, so only "second" is recorded
    // below.
    c->registerClickListener("play", std::function<void()>([&] { calls.push_back("second"); }));
    // The layout has no such element: listeners are kept by name alone. This form receives the
    // name it was called with.
    c->registerClickListener("levelButton3",
                             std::function<void(const std::string&)>([&](const std::string& n) { calls.push_back(n); }));
    EXPECT_TRUE(c->hasRegisteredListener("play"));
    EXPECT_TRUE(std::holds_alternative<std::function<void()>>(c->registeredListener("play")));
    EXPECT_TRUE(c->callRegisteredListener("play"));
    EXPECT_TRUE(c->callRegisteredListener("levelButton3"));
    EXPECT_FALSE(c->callRegisteredListener("nobody"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "levelButton3"}));
    c->removeClickListener("play");
    EXPECT_FALSE(c->hasRegisteredListener("play"));
    // Asking for a listener that is not there throws, while calling one by name just returns
    // false.
    EXPECT_THROW(c->registeredListener("play"), std::out_of_range);
}

TEST_F(BaseLayoutComponentTest, UpdatesTexturesOfImagesAndButtonsOnly) {
    auto c = onStage("screen");
    c->updateTexture("Background", "up");
    EXPECT_EQ(c->component<platform::Picture>("Background")->texture(), texture("up"));
    // On a button one call sets both the up and the down state.
    c->updateTexture("play", "tile");
    auto button = c->component<platform::Button>("play");
    EXPECT_EQ(button->upState(), texture("tile"));
    EXPECT_EQ(button->downState(), texture("tile"));
    // An element of another kind and a name that does not exist give the same message.
    EXPECT_EQ(messageOf([&] { c->updateTexture("title", "up"); }), "Cannot update texture. title is not an image");
    EXPECT_EQ(messageOf([&] { c->updateTexture("nothing", "up"); }), "Cannot update texture. nothing is not an image");
    EXPECT_EQ(messageOf([&] { c->updateTexture("Background", "game/typo"); }), "Cannot find texture with name game/typo");
}

TEST_F(BaseLayoutComponentTest, ThePopupQueueShowsTheTopmostOverOneCover) {
    auto popups = onStage("popups", 1280, 800);
    // The number of children before any popup, to show at the end that the queue leaves nothing
    // behind.
    const int base = popups->numChildren();

    popups->addPopupToQueue("A");
    ASSERT_TRUE(popups->hasBlackCover());
    auto cover = popups->getChildAt(0);
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.7);
    EXPECT_TRUE(cover->touchable());
    // The cover is measured in the component's own units. The scale is 800 / 768, so the stage
    // width of 1280 becomes 1228.8. Centred on the design, it starts at 512 - 614.4 = -102.4.
    EXPECT_NEAR(cover->width(), 1228.8, 1e-9);
    EXPECT_DOUBLE_EQ(cover->height(), 768);
    EXPECT_NEAR(cover->x(), 512 - 614.4, 1e-9);
    auto a = popups->component("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(popups->getChildAt(popups->numChildren() - 1), a) << "built on top of everything";

    popups->addPopupToQueue("B");
    auto b = popups->component("B");
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(popups->getChildAt(0), cover) << "one cover for the whole queue";

    // B was built on demand, so removal disposes it and its name is no longer found. A becomes the
    // topmost again, and the cover stays as the queue is not empty.
    popups->removePopupFromQueue("B");
    EXPECT_EQ(popups->component("B"), nullptr);
    EXPECT_TRUE(b->disposed());
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(popups->hasBlackCover());

    popups->removePopupFromQueue("A");
    EXPECT_FALSE(popups->hasBlackCover());
    EXPECT_TRUE(cover->disposed());
    EXPECT_EQ(popups->numChildren(), base);
    EXPECT_TRUE(popups->popupQueue().empty());
    popups->removePopupFromQueue("A");  // an empty queue: nothing happens
    EXPECT_EQ(popups->numChildren(), base);
}

TEST_F(BaseLayoutComponentTest, AnIncludedPopupIsOnlyShownAndHidden) {
    auto popups = onStage("popups");
    auto kept = popups->component("Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->visible());
    // Kept already exists, so the queue only switches its visibility; the same object stays
    // registered and undisposed after removal.
    popups->addPopupToQueue("Kept");
    EXPECT_TRUE(kept->visible());
    popups->removePopupFromQueue("Kept");
    EXPECT_FALSE(kept->visible());
    EXPECT_EQ(popups->component("Kept"), kept);
    EXPECT_FALSE(kept->disposed());
}

TEST_F(BaseLayoutComponentTest, AnOnDemandPopupIsBuiltAfreshEachTime) {
    auto popups = onStage("popups");
    popups->addPopupToQueue("A");
    // The change belongs to this one object and goes with it when A is removed.
    popups->component<platform::TextField>("aText")->setText("changed");
    popups->removePopupFromQueue("A");
    popups->addPopupToQueue("A");
    EXPECT_EQ(popups->component<platform::TextField>("aText")->text(), "as written");
}

TEST_F(BaseLayoutComponentTest, ReplacingTheOnlyPopupPutsUpAFreshCover) {
    auto popups = onStage("popups");
    popups->addPopupToQueue("A");
    // Holding on to the old cover keeps its memory in use, so the new one cannot get the same
    // address and pass for it.
    auto first = popups->getChildAt(0);
    popups->removePopupFromQueue("A");
    popups->addPopupToQueue("B");
    EXPECT_NE(popups->getChildAt(0), first);
    EXPECT_TRUE(popups->hasBlackCover());
}

TEST_F(BaseLayoutComponentTest, WithoutAnAlphaTheCoverIsTransparentButBlocksTaps) {
    load(R"(<layout><settings><popupBlackCover/></settings>
      <screen name="game">
        <component name="screen" position="centre">
          <button name="under" include="true" dynamic="true" x="100" y="100" alpha="1"><upState imageName="up"/></button>
        </component>
        <component name="popups" position="centre"><sprite name="A" dynamic="true" alpha="1"/></component>
      </screen></layout>)");
    // The screen is added first so that the popups layer lies above it.
    auto screen = onStage("screen");
    auto popups = onStage("popups");
    // At scale 1 the point lies 20 units inside the button, which starts at 100, 100.
    EXPECT_EQ(stage->hitTest({120, 120}), screen->component("under").get()) << "the empty popups layer lets taps through";
    popups->addPopupToQueue("A");
    EXPECT_DOUBLE_EQ(popups->getChildAt(0)->alpha(), 0);
    // The cover takes the tap even at alpha 0, so the button below can no longer be reached.
    EXPECT_EQ(stage->hitTest({120, 120}), popups->getChildAt(0).get());
}

TEST_F(BaseLayoutComponentTest, QueueingFailsWithoutThePopupOrTheCoverSetting) {
    auto popups = onStage("popups");
    EXPECT_EQ(messageOf([&] { popups->addPopupToQueue("missing"); }),
              "Layout definition does not contain element with name: missing in screen called game and in component "
              "called popups");
    EXPECT_FALSE(popups->hasBlackCover()) << "a failed lookup changes nothing";
    // The component keeps what it has built, but later lookups use the newly loaded document. A
    // exists in it, so the failure below can only come from the absent cover setting.
    load(R"(<layout><screen name="game"><component name="popups"><sprite name="A" dynamic="true"/></component></screen></layout>)");
    EXPECT_EQ(messageOf([&] { popups->addPopupToQueue("A"); }),
              "Layout setting does not contain setting with name: popupBlackCover");
    // The failed call must not leave A in the queue.
    EXPECT_TRUE(popups->popupQueue().empty());
}
