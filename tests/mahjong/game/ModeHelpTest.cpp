// Each mode explains itself the first time a level of it starts: its help
// opens over a hidden board with the clock standing, once per mode and
// installation; the very first level of all shows the tutorial instead.
#include <gtest/gtest.h>

#include <string>

#include "RunningGame.h"

namespace {

using test::RunningGame;
using Popups = std::vector<std::string>;

// Expects the mode screen to be showing. Unlike RunningGame::startLevel it leaves open whatever
// popup the start brings, so that the caller can look at it.
void startFirstLevel(RunningGame& game, const std::string& modeButton) {
    game.run("tap " + modeButton);
    game.run("tap levelButton1");
}

// Needs a level in play with no popup over it, or the pause button is out of reach. The pause
// popup leads to the level screen first; the modes are one tap further.
void backToModes(RunningGame& game) {
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupBackToMenuButtons");
    game.run("tap backToModesButton");
}

TEST(ModeHelp, OpensOnTheFirstLevelOfEachModeBeforeTheClockStarts) {
    RunningGame game;
    startFirstLevel(game, "normalModeButton");
    EXPECT_EQ(game.popups(), Popups{"buttonInfoPopup"}) << "the very first level keeps the tutorial";
    game.run("tap buttonInfoPopupPlayButton");
    // Starts the same level a second time: help still due for NORMAL would open here.
    game.run("tap smallRestartButton");
    EXPECT_TRUE(game.popups().empty()) << "the tutorial introduced the mode of the first level";
    backToModes(game);

    struct Case {
        const char* modeButton;
        const char* page;
    };
    // All three modes run in one game, so each is entered after others have been explained; its
    // own help must still come.
    for (const Case& c : {Case{"memoryModeButton", "memoryModeInfoPopupPage1"},
                          Case{"raceModeButton", "raceModeInfoPopupPage1"},
                          Case{"chaseModeButton", "chaseModeInfoPopupPage1"}}) {
        SCOPED_TRACE(c.modeButton);
        startFirstLevel(game, c.modeButton);
        auto state = game.run("state");
        EXPECT_EQ(game.popups(), Popups{c.page});
        EXPECT_FALSE(state["board"]);
        EXPECT_FALSE(state["buttons"]);
        game.run("advance 5000");
        EXPECT_EQ(game.text("timer"), "00:00") << "the clock stands while the help is open";
        game.run(std::string("tap ") + c.page + "CloseButtons");
        state = game.run("state");
        EXPECT_TRUE(state["board"]);
        EXPECT_TRUE(state["buttons"]);
        game.run("advance 1000");
        // Only a difference is asked for, because the modes count differently: RACE runs down from
        // its limit instead of up from zero.
        EXPECT_NE(game.text("timer"), "00:00") << "closing the help starts the clock";

        game.run("tap smallRestartButton");
        EXPECT_TRUE(game.popups().empty()) << "once per mode";
        backToModes(game);
    }
}

TEST(ModeHelp, IsRememberedPerModeAcrossRuns) {
    {
        // The block ends the first run before the next one starts; both use the data folder of
        // this test.
        RunningGame game;
        startFirstLevel(game, "normalModeButton");
        game.closeFirstHelp();
        backToModes(game);
        startFirstLevel(game, "raceModeButton");
        EXPECT_EQ(game.popups(), Popups{"raceModeInfoPopupPage1"});
    }
    RunningGame again;
    startFirstLevel(again, "raceModeButton");
    EXPECT_TRUE(again.popups().empty()) << "RACE was explained in the last run";
    backToModes(again);
    // MEMORY was not entered in the first run, so its help is still due: one flag for all modes
    // would fail here.
    startFirstLevel(again, "memoryModeButton");
    EXPECT_EQ(again.popups(), Popups{"memoryModeInfoPopupPage1"});
}

}  // namespace
