// The tile view: background and face by state and selection, the MEMORY
// mode's hidden faces, the hint highlight and its pulse, and the answer to a
// tap on a blocked tile.
#include <gtest/gtest.h>

#include <memory>

#include "../controller/GameScreens.h"
#include "../controller/TileTouch.h"
#include "mahjong/view/components/MahjongTile.h"
#include "platform/display/Stage.h"

namespace {

using platform::ButtonState;

// The textures are compared by pointer in the tests, so a match means the very same texture object
// and not merely equal pixels. screens has to stay the first member, because the initialisers of
// the textures call it.
struct Tile : ::testing::Test {
    test::GameScreens screens;
    std::shared_ptr<const platform::Texture> normal = screens.main.texture("game/screens/mainScreen/mahjong/state_normal");
    std::shared_ptr<const platform::Texture> disabled = screens.main.texture("game/screens/mainScreen/mahjong/state_disabled");
    std::shared_ptr<const platform::Texture> selected = screens.main.texture("game/screens/mainScreen/mahjong/state_selected");
    std::shared_ptr<const platform::Texture> face = screens.main.texture("game/screens/mainScreen/mahjong/pattern_12");

    // Passes no hint texture, in which case the highlight uses the selected background. Toggling
    // is switched on here so that a tap flips the selection; a tile built without this helper has
    // to do that itself.
    std::shared_ptr<mj::MahjongTile> make(bool memory) {
        auto tile = std::make_shared<mj::MahjongTile>(normal, disabled, selected, face, mj::MahjongTileId(12, 0, 4, 6), memory);
        tile->setIsToggle(true);
        return tile;
    }
    // Works only while the current skin is a Picture, as the result of the cast is used at once.
    static std::shared_ptr<const platform::Texture> background(const mj::MahjongTile& tile) {
        return std::dynamic_pointer_cast<platform::Picture>(tile.currentSkin())->texture();
    }
};

TEST_F(Tile, HasTheBackgroundsSizeAtOnceAndNamesItself) {
    auto tile = make(false);
    EXPECT_EQ(tile->width(), 58);
    EXPECT_EQ(tile->height(), 72);
    EXPECT_EQ(tile->texture(), normal);
    EXPECT_EQ(tile->state(), 12);
    // The order of the id's numbers is state, layer, row, column, as the text form below spells
    // out.
    EXPECT_EQ(tile->id(), mj::MahjongTileId(12, 0, 4, 6));
    EXPECT_EQ(tile->toString(), "MahjongTile{_state=12,_layer=0,_row=4,_column=6}");
}

TEST_F(Tile, EnabledShowsNormalBackgroundAndFaceAlsoWhilePressed) {
    auto tile = make(false);
    EXPECT_EQ(background(*tile), normal);
    EXPECT_TRUE(tile->faceShown());
    // The tap is split into its two touches so that the Down state can be seen in between; the
    // selection and its background follow only with the release.
    test::touch(*tile, platform::TouchPhase::Began);
    EXPECT_EQ(tile->currentState(), ButtonState::Down);
    EXPECT_EQ(background(*tile), normal);
    EXPECT_TRUE(tile->faceShown());
    test::touch(*tile, platform::TouchPhase::Ended);
    EXPECT_TRUE(tile->isSelected());
    EXPECT_EQ(background(*tile), selected);
    EXPECT_TRUE(tile->faceShown());
}

TEST_F(Tile, DisabledShowsDisabledBackgroundWithItsFaceAndTakesNoTaps) {
    auto tile = make(false);
    tile->setEnabled(false);
    int taps = 0;
    tile->addEventListener(platform::Event::TRIGGERED, [&](platform::Event&) { ++taps; });
    EXPECT_EQ(background(*tile), disabled);
    EXPECT_TRUE(tile->faceShown());
    test::tap(*tile);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(tile->isSelected());

    // Selecting from code still works on a disabled tile, unlike the tap above, and the selected
    // background then wins over the disabled one.
    tile->setSelected(true);
    EXPECT_EQ(background(*tile), selected) << "a selected tile shows the selected background in every state";
}

TEST_F(Tile, MemoryModeShowsTheFaceOnlyWhileSelected) {
    auto tile = make(true);
    EXPECT_FALSE(tile->faceShown());
    test::tap(*tile);
    EXPECT_TRUE(tile->isSelected());
    EXPECT_TRUE(tile->faceShown());
    // The second tap takes the selection back, and the face goes with it. The tile is therefore
    // unselected when it is disabled below.
    test::tap(*tile);
    EXPECT_FALSE(tile->faceShown());
    tile->setEnabled(false);
    EXPECT_FALSE(tile->faceShown()) << "enabled or not";
}

TEST_F(Tile, HintHighlightLiesBetweenBackgroundAndFaceAndChangesNothingElse) {
    // The two modes cover both layouts: an unselected plain tile shows its face above the
    // highlight, an unselected MEMORY tile has no face showing, and the hint must not reveal it.
    for (bool memory : {false, true}) {
        auto tile = make(memory);
        const auto skin = tile->currentSkin();
        const bool faceShown = tile->faceShown();
        tile->setIsHint(true);
        EXPECT_TRUE(tile->isHint());
        // Background, highlight, and the face on top when it shows.
        const auto highlight = tile->getChildAt(1);
        // The pointer is kept past the clearing of the hint, so the same highlight object can be
        // checked for having been hidden.
        EXPECT_TRUE(highlight->visible());
        EXPECT_EQ(std::dynamic_pointer_cast<platform::Picture>(highlight)->texture(), selected);
        EXPECT_EQ(tile->getChildAt(0), skin);
        if (faceShown) {
            EXPECT_EQ(tile->getChildAt(tile->numChildren() - 1), tile->currentIcon());
        }

        tile->setIsHint(false);
        EXPECT_FALSE(highlight->visible());
        EXPECT_EQ(tile->currentSkin(), skin);
        EXPECT_EQ(tile->faceShown(), faceShown);
    }
}

TEST_F(Tile, TheHintHasItsOwnLookAndBreathesSlowlyOnTheStagesClockThenRests) {
    const auto hint = screens.main.texture("game/screens/mainScreen/mahjong/state_hint");
    // If both names gave the same texture, the check of the highlight below could not tell the
    // hint's own look from the fallback to the selected one.
    ASSERT_NE(hint, selected);
    auto stage = std::make_shared<platform::Stage>(1024, 768);
    auto tile = std::make_shared<mj::MahjongTile>(normal, disabled, selected, face, mj::MahjongTileId(12, 0, 4, 6), false, hint);
    // The pulse runs on the stage's juggler, so the tile joins the stage before the hint is set.
    // Time moves only through advanceTime, which keeps the test independent of the real clock.
    stage->addChild(tile);
    const platform::Picture& highlight = tile->hintHighlight();
    EXPECT_EQ(highlight.texture(), hint);

    tile->setIsHint(true);
    ASSERT_TRUE(stage->juggler().isAnimating());
    // One pulse goes from full alpha down to the low value and back, so half its length lands on
    // the lowest point and the second half ends at 1. The small tolerance allows for
    // floating-point rounding.
    stage->juggler().advanceTime(mj::MahjongTile::HINT_PULSE_SECONDS / 2);
    EXPECT_NEAR(highlight.alpha(), mj::MahjongTile::HINT_PULSE_LOW_ALPHA, 1e-9) << "faintest half-way";
    stage->juggler().advanceTime(mj::MahjongTile::HINT_PULSE_SECONDS / 2);
    EXPECT_NEAR(highlight.alpha(), 1, 1e-9) << "full again after one breath";
    // One pulse has already run, so this brings the total to HINT_PULSES + 1 pulse lengths, past
    // the end of the animation. From there alpha must be exactly 1, and the highlight stays
    // visible though nothing moves.
    stage->juggler().advanceTime(mj::MahjongTile::HINT_PULSE_SECONDS * mj::MahjongTile::HINT_PULSES);
    EXPECT_EQ(highlight.alpha(), 1);
    EXPECT_TRUE(highlight.visible());
    EXPECT_FALSE(stage->juggler().isAnimating()) << "a resting hint does not keep the stage drawing";

    tile->setIsHint(true);
    stage->juggler().advanceTime(mj::MahjongTile::HINT_PULSE_SECONDS / 3);
    // Clearing the hint must hide the highlight, leave alpha at exactly 1 for the next time, and
    // leave nothing on the juggler.
    tile->setIsHint(false);
    EXPECT_FALSE(highlight.visible());
    EXPECT_EQ(highlight.alpha(), 1);
    EXPECT_FALSE(stage->juggler().isAnimating()) << "an unmarked tile stops breathing";
}

TEST_F(Tile, OnlyATapWhileBlockedSendsBlockedTapUpTheBoard) {
    auto board = std::make_shared<platform::Container>();
    auto tile = make(false);
    board->addChild(tile);
    int blocked = 0;
    // Listening on the parent and not on the tile shows that the event bubbles.
    board->addEventListener(mj::MahjongTile::BLOCKED_TAP, [&](platform::Event&) { ++blocked; });
    // This tap on the enabled tile selects it. The last check relies on that: had the blocked tap
    // toggled as well, the tile would end up unselected.
    test::tap(*tile);
    EXPECT_EQ(blocked, 0);
    tile->setEnabled(false);
    test::touch(*tile, platform::TouchPhase::Began);
    EXPECT_EQ(blocked, 0) << "the answer comes with the release";
    test::touch(*tile, platform::TouchPhase::Ended);
    EXPECT_EQ(blocked, 1);
    EXPECT_TRUE(tile->isSelected()) << "the blocked tap changes nothing else";
}

}  // namespace
