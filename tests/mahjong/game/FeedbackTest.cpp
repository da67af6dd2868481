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
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RunningGame.h"
#include "framework/sounds/SoundService.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "mahjong/board/MahjongTileId.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using test::RunningGame;

std::vector<std::string> tiles(RunningGame& game, bool enabled) {
    std::vector<std::string> ids;
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) {
        if (tile["enabled"] == enabled) ids.push_back(tile["id"]);
    }
    return ids;
}

const platform::SoundChannel* lastPlayed(const std::string& sound) {
    const auto& channels = fw::SoundService::getInstance().soundChannels();
    const auto it = channels.find(sound);
    return it == channels.end() ? nullptr : it->second.get();
}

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
    game.run("advance 150");
    EXPECT_EQ(layer->numChildren(), 0) << "gone after about 200 ms";
}

TEST(Feedback, ATapOnABlockedTileShakesItHomeAndKnocksOnlyWithSoundOn) {
    RunningGame game;
    game.startLevel("normalModeButton");
    auto blocked = tiles(game, false);
    // One that no tile lies over (the board's own rule), so that the tap
    // reaches it and nothing above.
    const mj::MahjongLayoutDetail& grid = game.board().board().layoutDetail();
    const auto covered = [&grid, helper = mj::MahjongBoardHelper()](const std::string& text) {
        const auto id = mj::MahjongTileId::parse(text);
        return !helper.getTopNeighbours(grid, id.layer(), id.row(), id.column()).empty();
    };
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
    EXPECT_EQ(tile->x(), home) << "and back exactly where it lies";
    EXPECT_EQ(game.run("state")["tiles"], before["tiles"]) << "the rules took no notice";

    fw::SoundService::getInstance().changeSoundSettings();
    game.run("tap-tile " + blocked[0]);
    EXPECT_EQ(lastPlayed("BlockedSFX"), knock) << "no knock with sound off";
    game.run("advance 30");
    EXPECT_NE(tile->x(), home) << "the shake does not depend on sound";
}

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
        game.run("advance 1200");
        EXPECT_TRUE(floats(game).empty()) << c.mode << ": gone once faded";
    }
}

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

TEST(Feedback, TheRaceClockWarnsThroughItsLastThirtySecondsAndTicksWithSoundOn) {
    RunningGame game;
    game.startLevel("raceModeButton");
    const auto clock = game.views().mahjongMainComponent().component<platform::TextField>("timer");
    const auto colour = clock->color();
    const auto warning = platform::Color::rgb(mj::ClockFeedbackView::WARNING_COLOUR);
    game.run("advance 269000");
    ASSERT_EQ(game.text("timer"), "00:31");
    EXPECT_EQ(clock->color(), colour);
    EXPECT_EQ(lastPlayed("TickSFX"), nullptr);

    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:30");
    EXPECT_GT(clock->scaleX(), 1) << "a pulse with the tick";
    EXPECT_EQ(clock->color(), warning);
    const platform::SoundChannel* tick = lastPlayed("TickSFX");
    EXPECT_NE(tick, nullptr);
    game.run("advance 600");
    EXPECT_EQ(clock->scaleX(), 1);
    EXPECT_EQ(clock->color(), warning) << "the colour stays between pulses";

    fw::SoundService::getInstance().changeSoundSettings();
    game.run("advance 400");
    EXPECT_GT(clock->scaleX(), 1) << "the pulse does not depend on sound";
    EXPECT_EQ(lastPlayed("TickSFX"), tick) << "no tick with sound off";

    game.run("tap smallRestartButton");
    EXPECT_EQ(clock->color(), colour) << "a new level starts calm";
    EXPECT_EQ(clock->scaleX(), 1);
}

TEST(Feedback, AChaseReturnDropsThePairBackInAndMarksItForAMoment) {
    RunningGame game;
    game.startLevel("chaseModeButton");
    ASSERT_TRUE(game.playPair());
    const auto removed = game.board().board().history().back();
    const mj::MahjongTileId first(removed.tile1.state, removed.tile1.layer, removed.tile1.row, removed.tile1.column);
    const mj::MahjongTileId second(removed.tile2.state, removed.tile2.layer, removed.tile2.row, removed.tile2.column);
    game.run("advance 19000");
    ASSERT_EQ(game.board().view().find(first), nullptr);
    game.run("advance 1000");
    const auto& view = game.board().view();
    ASSERT_NE(view.find(first), nullptr) << "the pair came back at the beat";
    ASSERT_NE(view.find(second), nullptr);
    for (const auto& id : {first, second}) {
        const auto& tile = view.tile(id);
        EXPECT_TRUE(tile->isMarkedReturned()) << id.text();
        EXPECT_LT(tile->alpha(), 1) << "fading in";
    }
    const auto& tile = view.tile(first);
    const double midY = tile->y();
    game.run("advance 400");
    EXPECT_GT(tile->y(), midY) << "dropping into place";
    EXPECT_EQ(tile->alpha(), 1);
    EXPECT_TRUE(tile->isMarkedReturned()) << "marked a moment longer";
    game.run("advance 1500");
    EXPECT_FALSE(tile->isMarkedReturned());
    game.run("tap-tile " + first.text());
    EXPECT_TRUE(tile->isSelected()) << "it plays as any tile";
}

TEST(Feedback, ARedealIsSeenAsTilesSwappingPlaces) {
    RunningGame game;
    game.startLevel("normalModeButton");
    const auto homeOf = [&] {
        std::map<std::string, std::pair<double, double>> places;
        for (const auto& [id, tile] : game.board().view().tiles()) places[id.text()] = {tile->x(), tile->y()};
        return places;
    };
    std::multiset<std::pair<double, double>> before;
    for (const auto& [id, place] : homeOf()) before.insert(place);
    game.run("tap smallShuffleButton");
    const auto started = homeOf();
    game.run("advance 600");
    const auto settled = homeOf();
    int moving = 0;
    for (const auto& [id, place] : started) {
        EXPECT_TRUE(before.contains(place)) << id << " starts where a tile stood";
        moving += place != settled.at(id);
    }
    EXPECT_GT(moving, 0) << "tiles travel to their new places";
    std::multiset<std::pair<double, double>> after;
    for (const auto& [id, place] : settled) after.insert(place);
    EXPECT_EQ(after, before) << "and settle on the same footprints";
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
        EXPECT_EQ(stars.back()->scaleX(), 0);
    }
    game.run("advance 500");
    EXPECT_GT(stars[0]->scaleX(), 0);
    EXPECT_EQ(stars[2]->scaleX(), 0) << "one after another";
    bool burst = false;
    const platform::Container& popup = *stars[0]->parent();
    for (int i = 0; i < popup.numChildren(); ++i) {
        burst |= std::dynamic_pointer_cast<platform::ParticleSystem>(popup.getChildAt(i)) != nullptr;
    }
    EXPECT_TRUE(burst) << "a full star comes with a burst";
    game.run("advance 2000");
    for (const auto& star : stars) EXPECT_DOUBLE_EQ(star->scaleX(), 1);
}

}  // namespace
