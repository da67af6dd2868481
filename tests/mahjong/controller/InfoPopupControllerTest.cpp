// The help pages: which page each mode opens, page turns, and whether closing
// returns to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreens.h"
#include "ModelRun.h"
#include "mahjong/controller/InfoPopupController.h"

namespace {

using Queue = std::vector<std::string>;

// There is no board controller here, so board and bar are plain visibility flags and the clock
// stands still until a test or a closing page starts it. `timer` and `info` refer to the members
// above them, which fixes the declaration order.
struct Help : ::testing::Test {
    test::ModelRun run;
    test::GameScreens screens;
    mj::MahjongGameTimerController timer{run.engine(), screens.main};
    mj::InfoPopupController info{run.engine(), timer, screens.main, screens.popups};

    // As the in-game info button leaves the game before the help opens.
    void leaveGame() {
        // Hidden board, hidden bar and stopped clock are the three things a return to play has to
        // reverse. Setting them first keeps the later checks from passing on the initial state.
        screens.main.setVisible("mahjongContainer", false);
        screens.main.setVisible("smallButtonsContainer", false);
        timer.stop();
    }
    void tap(const std::string& button) { screens.popups.tap(button); }
};

// A fresh model has no mode, and openInfo() must then leave the queue alone instead of picking a
// default page.
TEST_F(Help, EachModeOpensItsFirstPageAndNoModeOpensNothing) {
    info.openInfo();
    EXPECT_TRUE(screens.popups.queue().empty()) << "no mode chosen yet";
    const std::pair<const char*, const char*> pages[] = {{"NORMAL", "normalModeInfoPopupPage1"},
                                                         {"RACE", "raceModeInfoPopupPage1"},
                                                         {"CHASE", "chaseModeInfoPopupPage1"},
                                                         {"MEMORY", "memoryModeInfoPopupPage1"}};
    for (const auto& [mode, page] : pages) {
        run.setMode(mode);
        info.openInfo();
        EXPECT_EQ(screens.popups.queue(), Queue{page}) << mode;
        // Taken off again so that the next mode's page is once more the single entry in the queue.
        screens.popups.removePopupFromQueue(page);
    }
}

// The return to play is requested once, with openInfo(true), and must survive the jump from the
// chase page to the normal one, whose own close button then resumes the game.
TEST_F(Help, ChaseJumpsToTheNormalPagesAndClosingReturnsToPlay) {
    run.setMode("CHASE");
    timer.initialize();
    run.seconds(4);
    leaveGame();
    info.openInfo(true);
    EXPECT_EQ(screens.popups.queue(), Queue{"chaseModeInfoPopupPage1"});

    tap("chaseModeInfoPopupPage1OpenNormalInfo");
    // The jump replaces the page instead of stacking a second one, so a single close empties the
    // queue.
    EXPECT_EQ(screens.popups.queue(), Queue{"normalModeInfoPopupPage1"});
    run.seconds(3);
    EXPECT_FALSE(timer.running());

    tap("normalModeInfoPopupPage1CloseButtons");
    EXPECT_TRUE(screens.popups.queue().empty());
    EXPECT_TRUE(timer.running());
    EXPECT_TRUE(screens.boardShown());
    EXPECT_TRUE(screens.barShown());
    // The 3 seconds spent reading do not count: 4 before the help and 1 after it give 5, not 8.
    run.seconds(1);
    EXPECT_EQ(timer.totalSeconds(), 5) << "the clock goes on from where it stood";
}

TEST_F(Help, OpenedAboveAPopupClosingShowsThatPopupAgain) {
    run.setMode("NORMAL");
    leaveGame();
    screens.popups.addPopupToQueue("levelCompleted");
    // Called without an argument, openInfo() promises no return to play, so closing must leave the
    // clock, the board and the bar as they are.
    info.openInfo();  // as the popup's own info button does
    EXPECT_EQ(screens.popups.queue(), (Queue{"levelCompleted", "normalModeInfoPopupPage1"}));
    EXPECT_FALSE(screens.popups.isVisible("levelCompleted"));

    // Turning the page must swap the top entry only; the popup waiting beneath keeps its place in
    // the queue.
    tap("normalModeInfoPopupPage1NextButton");
    tap("normalModeInfoPopupPage2CloseButtons");
    EXPECT_EQ(screens.popups.queue(), Queue{"levelCompleted"});
    EXPECT_TRUE(screens.popups.isVisible("levelCompleted"));
    EXPECT_FALSE(timer.running());
    EXPECT_FALSE(screens.boardShown());
    EXPECT_FALSE(screens.barShown());
}

TEST_F(Help, NextAndBackWalkTheNormalPages) {
    run.setMode("NORMAL");
    info.openInfo();
    // The order of the rows matters: each button sits on the page that the previous row opened,
    // and a tap on a page not showing throws.
    const char* walk[][2] = {
        {"normalModeInfoPopupPage1NextButton", "normalModeInfoPopupPage2"},
        {"normalModeInfoPopupPage2NextButton", "normalModeInfoPopupPage3"},
        {"normalModeInfoPopupPage3NextButton", "normalModeInfoPopupPage4"},
        {"normalModeInfoPopupPage4BackButton", "normalModeInfoPopupPage3"},
        {"normalModeInfoPopupPage3BackButton", "normalModeInfoPopupPage2"},
        {"normalModeInfoPopupPage2BackButton", "normalModeInfoPopupPage1"},
    };
    for (const auto& [button, page] : walk) {
        tap(button);
        EXPECT_EQ(screens.popups.queue(), Queue{page}) << button;
    }
    // The ends of the page chains have nowhere to go, so no listener may be registered for a
    // further step.
    EXPECT_FALSE(screens.popups.hasListener("normalModeInfoPopupPage4NextButton"));
    EXPECT_FALSE(screens.popups.hasListener("normalModeInfoPopupPage1BackButton"));
    EXPECT_FALSE(screens.popups.hasListener("raceModeInfoPopupPage2NextButton"));
    EXPECT_FALSE(screens.popups.hasListener("memoryModeInfoPopupPage3NextButton"));
}

TEST_F(Help, EveryCloseButtonClosesItsPage) {
    // The pages are queued directly, which reaches the last ones without walking through the
    // earlier ones. The buttons page appears twice because two of its controls close it.
    const std::pair<const char*, const char*> closes[] = {
        {"normalModeInfoPopupPage4", "normalModeInfoPopupPage4CloseButtons"},
        {"raceModeInfoPopupPage2", "raceModeInfoPopupPage2CloseButtons"},
        {"chaseModeInfoPopupPage2", "chaseModeInfoPopupPage2CloseButtons"},
        {"memoryModeInfoPopupPage3", "memoryModeInfoPopupPage3CloseButtons"},
        {"buttonInfoPopup", "buttonInfoPopupCloseButtons"},
        {"buttonInfoPopup", "buttonInfoPopupPlayButton"},
    };
    for (const auto& [page, button] : closes) {
        screens.popups.addPopupToQueue(page);
        tap(button);
        EXPECT_TRUE(screens.popups.queue().empty()) << button;
    }
    EXPECT_FALSE(timer.running()) << "opened with no return to play";
}

// The argument asks for play to start on closing. The clock was never initialized here, so a
// running clock is the work of the button tapped.
TEST_F(Help, ButtonsInfoForTheTutorialStartsTheClockOnEitherButton) {
    for (const char* button : {"buttonInfoPopupCloseButtons", "buttonInfoPopupPlayButton"}) {
        timer.stop();
        // Repeated in each round, because the first button leaves the board shown and the clock
        // running.
        leaveGame();
        info.openButtonsInfo(true);
        EXPECT_EQ(screens.popups.queue(), Queue{"buttonInfoPopup"});
        tap(button);
        EXPECT_TRUE(timer.running()) << button;
        EXPECT_TRUE(screens.boardShown());
        EXPECT_TRUE(screens.barShown());
    }
}

}  // namespace
