// What play shows and plays around the rules, in the running game: the
// removal fade, the blocked-tile shake and knock, the penalty floats, the
// CHASE clock's pulse and the completion popup's stars. The rules' state
// changes at once; the animations follow on the frame clock, which the
// driver's advance moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RunningGame.h"
#include "framework/sounds/SoundService.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using test::RunningGame;

// Asks the game for its state on each call, so the ids are a snapshot in the state's own order and
// go stale once a pair is removed.
std::vector<std::string> tiles(RunningGame& game, bool enabled) {
    std::vector<std::string> ids;
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) {
        if (tile["enabled"] == enabled) ids.push_back(tile["id"]);
    }
    return ids;
}

// Null means the service holds no channel under that name. The pointer stays owned by the service;
// the tests only compare it, with null or with an earlier one to tell whether the sound was played
// again.
const platform::SoundChannel* lastPlayed(const std::string& sound) {
    const auto& channels = fw::SoundService::getInstance().soundChannels();
    const auto it = channels.find(sound);
    return it == channels.end() ? nullptr : it->second.get();
}

// The floats are siblings of the clock, so they are searched for among the children of its parent.
// They come back in child order, which the penalty test relies on when it takes the second as the
// shuffle's.
std::vector<std::shared_ptr<platform::TextField>> floats(RunningGame& game) {
    std::vector<std::shared_ptr<platform::TextField>> out;
    const auto clock = game.views().mahjongMainComponent().component<platform::TextField>("timer");
    platform::Container& screen = *clock->parent();
    for (int i = 0; i < screen.numChildren(); ++i) {
        if (auto text = std::dynamic_pointer_cast<platform::TextField>(screen.getChildAt(i));
            text && text->name() == "penaltyFloat") {
            out.push_back(text);
        }
    }
    return out;
}

// The rules and the picture are checked apart: the state is two tiles short before any time
// passes, while the effects layer still holds two fading objects, one for each removed tile.
TEST(Feedback, ARemovedPairLeavesTheStateAtOnceAndFadesAwayOverTheBoard) {
    RunningGame game;
    game.startLevel("normalModeButton");
    const auto count = game.run("state")["tiles"].size();
    ASSERT_TRUE(game.playPair());
    EXPECT_EQ(game.run("state")["tiles"].size(), count - 2) << "the state does not wait for the fade";
    const auto layer = game.views().boardFeedback().effectsLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_FALSE(layer->touchable()) << "a fading tile never takes a tap";
    EXPECT_NE(lastPlayed("MatchSFX"), nullptr);

    game.run("advance 100");
    ASSERT_EQ(layer->numChildren(), 2);
    const double alpha = layer->getChildAt(0)->alpha();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    EXPECT_GT(layer->getChildAt(0)->scaleX(), 1);
    // 100 and 150 make 250 ms, a little past the fade's length.
    game.run("advance 150");
    EXPECT_EQ(layer->numChildren(), 0) << "gone after about 200 ms";
}

TEST(Feedback, ATapOnABlockedTileShakesItHomeAndKnocksOnlyWithSoundOn) {
    RunningGame game;
    game.startLevel("normalModeButton");
    auto blocked = tiles(game, false);
    // One that no tile lies over, so that the tap reaches it and nothing above.
    const auto all = tiles(game, true);
    std::vector<std::string> onBoard = blocked;
    onBoard.insert(onBoard.end(), all.begin(), all.end());
    // Reads the three numbers after the P of an id: T12P0,4,6 gives layer 0, row 4, column 6.
    const auto place = [](const std::string& id) {
        int layer = 0, row = 0, column = 0;
        std::sscanf(id.c_str() + id.find('P') + 1, "%d,%d,%d", &layer, &row, &column);
        return std::array<int, 3>{layer, row, column};
    };
    // Looks only at the layer directly above, for a tile within one row and one column. Over a
    // tile at 0,4,6 one at 1,3,7 covers it, but one at 1,2,6 does not, being two rows away.
    const auto covered = [&](const std::string& id) {
        const auto at = place(id);
        return std::any_of(onBoard.begin(), onBoard.end(), [&](const std::string& other) {
            const auto [l, r, c] = place(other);
            return l == at[0] + 1 && std::abs(r - at[1]) <= 1 && std::abs(c - at[2]) <= 1;
        });
    };
    // Leaves the tiles that are blocked yet have nothing on top of them.
    std::erase_if(blocked, covered);
    ASSERT_FALSE(blocked.empty());
    const auto tile = game.board().view().tile(blocked[0]);
    const double home = tile->x();
    const auto before = game.run("state");

    EXPECT_EQ(game.run("tap-tile " + blocked[0])["hit"], blocked[0]);
    const platform::SoundChannel* knock = lastPlayed("BlockedSFX");
    EXPECT_NE(knock, nullptr);
    game.run("advance 30");
    EXPECT_NE(tile->x(), home) << "shaking";
    game.run("advance 400");
    // Compared exactly, not nearly: a shake that ended a fraction off would let the tile drift
    // with each tap.
    EXPECT_EQ(tile->x(), home) << "and back exactly where it lies";
    EXPECT_EQ(game.run("state")["tiles"], before["tiles"]) << "the rules took no notice";

    // Switches the sound from on to off; the knock heard above shows that it was on.
    fw::SoundService::getInstance().changeSoundSettings();
    game.run("tap-tile " + blocked[0]);
    // The channel is still the first knock's, so the second tap started none.
    EXPECT_EQ(lastPlayed("BlockedSFX"), knock) << "no knock with sound off";
    game.run("advance 30");
    EXPECT_NE(tile->x(), home) << "the shake does not depend on sound";
}

// Each mode runs in a fresh game, so neither sees the other's floats. The race texts begin with
// the minus sign U+2212, which an ASCII hyphen would not match.
TEST(Feedback, PenaltiesFloatUpFromTheClockAndTakeTimeOffInRace) {
    struct Case {
        const char* mode;
        const char* hint;
        const char* shuffle;
    };
    for (const Case& c : {Case{"normalModeButton", "+10 s", "+20 s"}, Case{"raceModeButton", "\u221210 s", "\u221220 s"}}) {
        RunningGame game;
        game.startLevel(c.mode);
        game.run("tap smallNextStepButton");
        auto shown = floats(game);
        ASSERT_EQ(shown.size(), 1u) << c.mode;
        EXPECT_EQ(shown[0]->text(), c.hint);
        const double startY = shown[0]->y();
        game.run("advance 300");
        EXPECT_LT(shown[0]->y(), startY) << "it rises";
        game.run("tap smallShuffleButton");
        shown = floats(game);
        ASSERT_EQ(shown.size(), 2u) << c.mode;
        EXPECT_EQ(shown[1]->text(), c.shuffle);
        // The hint's float is now 1500 ms old and the shuffle's 1200 ms, and both must be gone.
        game.run("advance 1200");
        EXPECT_TRUE(floats(game).empty()) << c.mode << ": gone once faded";
    }
}

// No advance is run between the two taps, so the float has had no time to fade and its absence is
// the restart's doing.
TEST(Feedback, ARestartedLevelStartsWithoutTheLastOnesFloats) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("tap smallNextStepButton");
    ASSERT_EQ(floats(game).size(), 1u);
    game.run("tap smallRestartButton");
    EXPECT_TRUE(floats(game).empty());
}

TEST(Feedback, TheChaseClockPulsesInTheLastThreeSecondsOfEachBeat) {
    RunningGame game;
    game.startLevel("chaseModeButton");
    const auto clock = game.views().mahjongMainComponent().component<platform::TextField>("timer");
    const double x = clock->x();
    const auto colour = clock->color();
    std::vector<int> pulsing;
    // The scale is sampled after each whole second. The pulsing seconds repeat 20 apart, 17 to 19
    // and then 37 to 39, and seconds 20 and 40 must already be calm.
    for (int second = 1; second <= 41; ++second) {
        game.run("advance 1000");
        if (clock->scaleX() > 1) pulsing.push_back(second);
    }
    EXPECT_EQ(pulsing, (std::vector<int>{17, 18, 19, 37, 38, 39}));
    game.run("advance 500");
    EXPECT_EQ(clock->scaleX(), 1);
    EXPECT_EQ(clock->x(), x);
    EXPECT_EQ(clock->color(), colour) << "the clock settles back to its own look";
}

TEST(Feedback, TheCompletedPopupsStarsPopInOneAfterAnotherOverAJingle) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.playToTheEnd();
    ASSERT_EQ(game.popups(), (std::vector<std::string>{"levelCompleted"}));
    EXPECT_NE(lastPlayed("LevelCompletedSFX"), nullptr);
    auto& popups = game.views().mahjongGamePopups();
    std::vector<std::shared_ptr<platform::Picture>> stars;
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "levelCompletedStar" + std::to_string(i);
        stars.push_back(popups.component<platform::Picture>(name));
        EXPECT_TRUE(game.visible(name)) << "the stars keep the visibility the board gives them";
        // A star waits at scale 0 while staying visible, so its animation must not be judged by
        // visibility.
        EXPECT_EQ(stars.back()->scaleX(), 0);
    }
    game.run("advance 500");
    EXPECT_GT(stars[0]->scaleX(), 0);
    EXPECT_EQ(stars[2]->scaleX(), 0) << "one after another";
    bool burst = false;
    const platform::Container& popup = *stars[0]->parent();
    for (int i = 0; i < popup.numChildren(); ++i) {
        // The burst is looked for among the popup's children, next to the stars, and before the
        // long advance below.
        burst |= std::dynamic_pointer_cast<platform::ParticleSystem>(popup.getChildAt(i)) != nullptr;
    }
    EXPECT_TRUE(burst) << "a full star comes with a burst";
    game.run("advance 2000");
    for (const auto& star : stars) EXPECT_DOUBLE_EQ(star->scaleX(), 1);
}

}  // namespace
