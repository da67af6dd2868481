/*
 * Checks how a nine-slice button picks its skin, sizes its parts and turns touches into taps.
 * Apart from the sizing test, the button sits at the stage origin, covering 220x64, and is driven
 * by touches. A touch that began on the button fires TRIGGERED when it ends, and on a toggle the
 * same tap flips the selection, which in turn decides the skin.
 */
#include "support/KitFixture.h"

#include "framework/view/component/ButtonWithScalableBackground.h"

using fw::ButtonWithScalableBackground;
using platform::Touch;
using platform::TouchPhase;

namespace {

class ButtonWithScalableBackgroundTest : public test::KitFixture {
protected:
    std::shared_ptr<ButtonWithScalableBackground> make(bool withSelectedSkin) {
        // Passing null for the last texture makes a button without a selected skin, which is how
        // the skin test reaches the fallback.
        return std::make_shared<ButtonWithScalableBackground>(
            "The basics", 220, 64, texture("pill"), texture("pill_down"),
            platform::Rectangle{30, 20, 60, 20},
            withSelectedSkin ? texture("pill_selected") : nullptr);
    }
};

}  // namespace

TEST_F(ButtonWithScalableBackgroundTest, ChoosesTheSkinByStateAndSelection) {
    enum Expect { Normal, Down, Selected };
    struct Case {
        const char* state;
        bool selected, withSelectedSkin;
        Expect skin;
    };
    // Selection outranks the state: a selected button shows the selected skin whether up, down or
    // disabled, or the down skin if it has no selected one. Unselected, the down and disabled
    // states share the down skin.
    const Case cases[] = {
        {"up", false, true, Normal},          {"down", false, true, Down},        {"disabled", false, true, Down},
        {"up", true, true, Selected},         {"down", true, true, Selected},     {"disabled", true, true, Selected},
        {"up", true, false, Down},            {"down", true, false, Down},        {"disabled", true, false, Down},
        {"up", false, false, Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.selected ? " selected" : "") + (c.withSelectedSkin ? "" : " no skin"));
        // Each case needs a new stage and button, since the touch of a "down" case is never ended.
        auto stage = makeStage(400, 200);
        auto button = make(c.withSelectedSkin);
        stage->addChild(button);
        button->setSelected(c.selected);
        if (c.state == std::string("down")) stage->touch(Touch{1, TouchPhase::Began, 10, 10});
        if (c.state == std::string("disabled")) button->setEnabled(false);
        const auto& expected = c.skin == Normal ? button->normalSkin()
                               : c.skin == Down ? button->downSkin()
                                                : button->selectedSkin();
        EXPECT_EQ(button->currentSkin(), expected);
    }
}

TEST_F(ButtonWithScalableBackgroundTest, SkinsAndTitleTakeTheButtonSize) {
    auto button = make(true);
    for (const auto& skin : {button->normalSkin(), button->downSkin(), button->selectedSkin()}) {
        EXPECT_DOUBLE_EQ(skin->width(), 220);
        EXPECT_DOUBLE_EQ(skin->height(), 64);
    }
    EXPECT_EQ(button->title().text(), "The basics");
    EXPECT_DOUBLE_EQ(button->title().width(), 220);
    EXPECT_EQ(button->getChildIndex(button->title()), button->numChildren() - 1) << "the title is drawn over the skin";
}

TEST_F(ButtonWithScalableBackgroundTest, ATouchThatBeganOnItAnnouncesATapWhereverItEnds) {
    auto stage = makeStage(400, 200);
    auto parent = std::make_shared<platform::Container>();
    auto button = make(false);
    button->setName("raceModeInfoPopupPage1OpenNormalInfo");
    parent->addChild(button);
    stage->addChild(parent);
    std::vector<std::string> taps;
    // Listening on the parent shows that the event bubbles, with the button still as its target.
    parent->addEventListener(platform::Event::TRIGGERED,
                             [&](platform::Event& e) { taps.push_back(e.target()->name()); });

    stage->touch(Touch{1, TouchPhase::Began, 100, 30});
    // (390, 190) lies outside the 220x64 button, yet the tap counts because the touch began inside
    // it.
    stage->touch(Touch{1, TouchPhase::Moved, 390, 190});
    stage->touch(Touch{1, TouchPhase::Ended, 390, 190});
    EXPECT_EQ(taps, (std::vector<std::string>{"raceModeInfoPopupPage1OpenNormalInfo"}));

    // A touch that began elsewhere and ends on it is no tap.
    stage->touch(Touch{2, TouchPhase::Began, 390, 190});
    stage->touch(Touch{2, TouchPhase::Ended, 100, 30});
    EXPECT_EQ(taps.size(), 1u);

    button->setEnabled(false);
    stage->touch(Touch{3, TouchPhase::Began, 100, 30});
    stage->touch(Touch{3, TouchPhase::Ended, 100, 30});
    EXPECT_EQ(taps.size(), 1u) << "a disabled button takes no taps";
}

TEST_F(ButtonWithScalableBackgroundTest, AToggleFlipsItsSelectionAtEachTap) {
    auto stage = makeStage(400, 200);
    auto button = make(true);
    button->setIsToggle(true);
    stage->addChild(button);
    // Three full taps from an unselected start give true, false, true, so the button ends
    // selected.
    for (bool expected : {true, false, true}) {
        stage->touch(Touch{1, TouchPhase::Began, 10, 10});
        stage->touch(Touch{1, TouchPhase::Ended, 10, 10});
        EXPECT_EQ(button->isSelected(), expected);
    }
    EXPECT_EQ(button->currentSkin(), button->selectedSkin());
}
