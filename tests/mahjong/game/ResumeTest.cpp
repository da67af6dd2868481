// A level in progress outlives the run that played it, as a player meets
// it: kept after a tick of the clock, at once when the game leaves the
// foreground and at its end, offered on the mode screen of the next run,
// taken up paused, and gone once the level is over or left.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RunningGame.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "platform/loop/AppLifecycle.h"

namespace {

using test::RunningGame;

// Options for the tests that expect a pause when the game is deactivated or the stage turns
// portrait; the others run with the defaults.
mj::MahjongApplication::Options pausing() { return {.pauseWhenLeavingForeground = true}; }

// Reads the kept level straight from local storage, past the driver's own report; the value is
// none when no level is kept.
fw::Value stored() { return fw::DefaultLocalStorage::getInstance().read(mj::MahjongProperty::SAVED_LEVEL); }

// A set makes comparisons independent of the order in which the driver lists the tiles.
std::set<std::string> tileIds(RunningGame& game) {
    std::set<std::string> ids;
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) ids.insert(tile["id"].get<std::string>());
    return ids;
}

// Into level 2 of a mode, past the tutorial, two pairs and two seconds in.
void playSome(RunningGame& game, const std::string& modeButton) {
    // A failed ASSERT in here returns from this helper only; the calling test goes on.
    game.startLevel(modeButton, "levelButton2");
    ASSERT_TRUE(game.playPair());
    // A second follows each pair, so a tick has written the level after both of them: on return
    // the kept state has two pairs removed and the clock at 00:02.
    game.run("advance 1000");
    ASSERT_TRUE(game.playPair());
    game.run("advance 1000");
}

}  // namespace

// The first run ends with the inner block and the second starts on what it left in the data
// folder. What the second must show is carried over in the two variables declared outside the
// block.
TEST(Resume, ALevelQuitMidwayIsTakenUpPausedAsItWas) {
    std::set<std::string> tiles;
    std::string timer;
    {
        RunningGame game;
        EXPECT_FALSE(game.visible("continueLevelButton")) << "nothing to continue on a fresh installation";
        EXPECT_TRUE(game.visible("modeScreenSubtitle"));
        playSome(game, "chaseModeButton");
        const auto state = game.run("state");
        // The saved level counts from 0 and the screen from 1: levelButton2 is level 1 here and
        // "level 2" on the continue button below.
        EXPECT_EQ(state["savedLevel"], (mj::ScriptDriver::Answer{{"mode", "CHASE"}, {"level", 1}, {"timer", "00:02"}}));
        tiles = tileIds(game);
        timer = state["timer"];
        // A pair less than a second before the end is written at the end.
        ASSERT_TRUE(game.playPair());
        // Taken again after the third pair. No tick follows that pair, so the next run can match
        // this set only if the end of the run wrote the level once more.
        tiles = tileIds(game);
    }
    RunningGame game;
    EXPECT_EQ(game.run("state")["screen"], "modeScreen") << "the start-up is as ever";
    ASSERT_TRUE(game.visible("continueLevelButton"));
    EXPECT_FALSE(game.visible("modeScreenSubtitle"));
    EXPECT_EQ(game.text("continueLevelButton"), "Continue CHASE level 2 (" + timer + ")");

    EXPECT_EQ(game.run("tap continueLevelButton")["hit"], "continueLevelButton");
    auto state = game.run("state");
    EXPECT_EQ(state["screen"], "gameScreen");
    EXPECT_EQ(state["mode"], "CHASE");
    EXPECT_EQ(state["title"], "Level 2");
    EXPECT_EQ(state["popups"], (std::vector<std::string>{"gamePausedPopup"}));
    EXPECT_FALSE(state["board"]) << "hidden behind the pause popup";
    EXPECT_EQ(state["timer"], timer);
    // Two pairs from playSome and the one played just before the quit.
    EXPECT_EQ(state["history"], 3);
    EXPECT_EQ(tileIds(game), tiles);
    game.run("advance 5000");
    EXPECT_EQ(game.text("timer"), timer) << "the clock stands until play goes on";

    game.run("tap gamePausedPopupPlayButtons");
    // The two seconds of the first run and this one make 00:03; a clock begun anew would show
    // 00:01.
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:03");
    // A restored history must be usable and not just have the right length: the undo takes it from
    // 3 to 2 and puts tiles back on the board.
    game.run("tap smallUndoButton");
    EXPECT_EQ(game.run("state")["history"], 2) << "undo steps back over a move of the run before";
    EXPECT_GT(tileIds(game).size(), tiles.size());
}

TEST(Resume, LeavingTheForegroundWritesTheLevelAtOnce) {
    RunningGame game(1024, 768, {}, pausing());
    playSome(game, "normalModeButton");
    ASSERT_TRUE(game.playPair());
    // Three pairs by now. The clock has not moved since the third, so the last tick wrote only
    // two, and finding three in storage proves that deactivating wrote the level itself.
    const std::size_t removed = game.board().board().history().size();
    game.run("deactivate");
    const auto saved = mj::MahjongSavedLevel::fromValue(stored());
    EXPECT_EQ(saved.board.removed.size(), removed) << "the pair of this second is in";
    EXPECT_EQ(game.popups(), (std::vector<std::string>{"gamePausedPopup"}));
    game.run("activate");
}

TEST(Resume, APortraitStageDuringPlayPausesTheLevel) {
    RunningGame game(1024, 768, {}, pausing());
    game.startLevel("raceModeButton");
    game.run("advance 2000");
    // Taller than wide, which stops play; the later 1000 by 600 is landscape again and must not
    // lift the pause by itself.
    game.run("resize 600 1000");
    EXPECT_EQ(game.popups(), (std::vector<std::string>{"gamePausedPopup"}));
    game.run("advance 5000");
    // RACE counts down: 05:00 less the two seconds played is 04:58, and the five seconds spent in
    // portrait take nothing off.
    EXPECT_EQ(game.text("timer"), "04:58") << "the clock stands behind the hint";
    game.run("resize 1000 600");
    EXPECT_EQ(game.popups(), (std::vector<std::string>{"gamePausedPopup"})) << "the player resumes";
}

// Each way out of a level, taken after play had been kept.
TEST(Resume, EveryEndOfTheLevelRemovesIt) {
    struct Way {
        const char* name;
        std::function<void(RunningGame&)> leave;
    };
    const std::vector<Way> ways{
        {"restart", [](RunningGame& g) { g.run("tap smallRestartButton"); }},
        {"the pause popup's menu button",
         [](RunningGame& g) {
             g.run("tap smallPauseButton");
             g.run("tap gamePausedPopupBackToMenuButtons");
         }},
        {"another level",
         [](RunningGame& g) {
             g.run("tap smallPauseButton");
             g.run("tap gamePausedPopupBackToMenuButtons");
             g.run("tap levelButton3");
         }},
        {"completion", [](RunningGame& g) { g.playToTheEnd(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets a new game but all share one data folder, so a level kept at the end of
        // one round is still on offer in the next. playSome replaces it by starting its own.
        RunningGame game;
        playSome(game, "normalModeButton");
        // Without a kept level at this point, finding none after leaving would prove nothing.
        ASSERT_FALSE(stored().isNone());
        way.leave(game);
        // Read before any time passes, so that it shows what leaving did by itself and not what a
        // later tick did.
        const auto state = game.run("state");
        // These two ways lead straight into a new level, so the storage is empty for a moment and
        // filled again by the first tick. The other two leave no level running, and three more
        // seconds must not bring one back.
        if (std::string(way.name) == "restart" || std::string(way.name) == "another level") {
            EXPECT_TRUE(stored().isNone()) << "gone at once, before the new level's first tick";
            game.run("advance 1000");
            EXPECT_FALSE(stored().isNone()) << "the new level is kept";
            // The old level stood at 00:02, so 00:01 can only belong to the new one.
            EXPECT_EQ(game.run("state")["savedLevel"]["timer"], "00:01");
        } else {
            game.run("advance 3000");
            EXPECT_TRUE(stored().isNone());
            EXPECT_EQ(state["savedLevel"], nullptr);
        }
        if (std::string(way.name) == "completion") game.run("tap levelCompletedBackToMenuButtons");
    }
}

TEST(Resume, StartingAnotherLevelFromTheModeScreenDiscardsTheOffer) {
    { RunningGame game; playSome(game, "memoryModeButton"); }
    RunningGame game;
    ASSERT_TRUE(game.visible("continueLevelButton"));
    // Opens the level page of another mode without starting anything; the offer is dropped by the
    // start of a level, whichever mode it belongs to.
    game.run("tap normalModeButton");
    game.run("tap backToModesButton");
    EXPECT_TRUE(game.visible("continueLevelButton")) << "looking at the levels keeps it";
    game.startLevel("normalModeButton");
    // No time has passed since the start, so the new level is not kept yet and null means that the
    // MEMORY level is gone.
    EXPECT_EQ(game.run("state")["savedLevel"], nullptr);
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupBackToMenuButtons");
    game.run("tap backToModesButton");
    EXPECT_FALSE(game.visible("continueLevelButton"));
    EXPECT_TRUE(game.visible("modeScreenSubtitle"));
}

TEST(Resume, AResumedLevelEarnsWhatAnUninterruptedOneWould) {
    {
        RunningGame game;
        playSome(game, "normalModeButton");
        game.run("tap smallShuffleButton");
        // Brings the clock to 23 seconds at the quit: 2 from playSome, 20 charged for the re-deal
        // and this one.
        game.run("advance 1000");
    }
    RunningGame game;
    game.run("tap continueLevelButton");
    game.run("tap gamePausedPopupPlayButtons");
    EXPECT_FALSE(game.board().board().levelCompletedWithoutShuffle()) << "the re-deal before the quit counts";
    EXPECT_TRUE(game.board().board().levelCompletedWithoutUndo());
    // May re-deal again when the moves run out, so the time can only be checked against a lower
    // bound.
    game.playToTheEnd();
    const int seconds = game.controllers().mahjongGameTimerController().totalSeconds();
    EXPECT_GE(seconds, 23) << "two ticks, the re-deal's 20 and one more tick";
    const fw::Value records = fw::DefaultLocalStorage::getInstance().read(mj::MahjongProperty::NORMAL_GAMES_RESULT);
    // Records are keyed by the level counted from 0, so level 2 is found under "1".
    EXPECT_EQ(records.get("1"), fw::Value(seconds)) << "the record is the whole level's time";
    const fw::Value statistics =
        fw::DefaultLocalStorage::getInstance().read(mj::MahjongProperty::GAME_STATISTICS_STORAGE_REFERENCE);
    EXPECT_EQ(statistics.get("LEVEL_COMPLETED_WITHOUT_UNDO"), fw::Value(1));
    // An achievement condition that was not met has no entry at all, not a zero.
    EXPECT_TRUE(statistics.get("LEVEL_COMPLETED_WITHOUT_SHUFFLE").isNone());
}
