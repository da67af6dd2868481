// The game in a desktop window: leaving the foreground, a window that is
// resized, the keyboard, and the achievements popup where games services
// are a stand-in. All through the headless runtime and the script driver.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunningGame.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/view/components/PortraitHint.h"
#include "platform/loop/AppLifecycle.h"

namespace {

using test::RunningGame;
using Popups = std::vector<std::string>;

// Only the pause option is set; the other options keep their defaults, so a test that wants the
// portrait hint must switch it on itself.
mj::MahjongApplication::Options pausing() { return {.pauseWhenLeavingForeground = true}; }

// Counts the marked tiles in one fresh state. A hint marks a pair, so the tests expect 2 after one
// and 0 where no hint got through.
int hints(RunningGame& game) {
    int n = 0;
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) n += tile["hint"] ? 1 : 0;
    return n;
}

// Returns the id of the first enabled tile in the order the state lists them, or an empty string
// when no tile is enabled.
std::string firstFreeTile(RunningGame& game) {
    const auto state = game.run("state");
    for (const auto& tile : state["tiles"]) {
        if (tile["enabled"]) return tile["id"];
    }
    return "";
}

// The race clock counts down from 05:00, so three seconds of play leave 04:57. The minute spent
// away must not be taken off, and after resuming one more second gives 04:56.
TEST(Foreground, LeavingDuringPlayOpensThePausePopupAndStopsTheClock) {
    RunningGame game(1024, 768, {}, pausing());
    game.startLevel("raceModeButton");
    game.run("advance 3000");
    game.run("deactivate");
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"});
    auto state = game.run("state");
    EXPECT_FALSE(state["board"]);
    EXPECT_FALSE(state["buttons"]);
    // If the clock ran on while the game is inactive, this minute would bring it to 03:57.
    game.run("advance 60000");  // a phone call
    game.run("activate");
    EXPECT_EQ(game.text("timer"), "04:57") << "the race clock stood still while the game was away";
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"}) << "the player resumes, not the activation";
    // The popup's play button is what sets the clock going again; the state must then show the
    // board as enabled once more.
    game.run("tap gamePausedPopupPlayButtons");
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "04:56");
    EXPECT_TRUE(game.run("state")["board"]);
}

// Covers two moments without a running level: the mode screen, and a level still held by its
// tutorial popup. In the second the popup list must stay as it was, with no pause popup stacked on
// top.
TEST(Foreground, LeavingWhenNoLevelIsInPlayOpensNothing) {
    RunningGame game(1024, 768, {}, pausing());
    game.run("deactivate");
    game.run("activate");
    EXPECT_EQ(game.popups(), Popups{}) << "the mode screen";

    game.run("tap normalModeButton");
    game.run("tap levelButton1");
    // Asserted rather than expected, because the check after the activation means nothing unless
    // the tutorial is really open.
    ASSERT_EQ(game.popups(), Popups{"buttonInfoPopup"});
    game.run("deactivate");
    game.run("activate");
    EXPECT_EQ(game.popups(), Popups{"buttonInfoPopup"}) << "the tutorial already holds the level";
}

// Losing the keyboard focus is not the same as leaving the foreground. Even with the pause option
// on, the lifecycle must stay active and the clock must count both seconds.
TEST(Foreground, FocusEventsLeaveTheGameRunning) {
    RunningGame game(1024, 768, {}, pausing());
    game.startLevel("normalModeButton");
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_TAKE_FOCUS, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // SDL copies the event into its queue, so the local one may go out of scope at the end of
        // each pass.
        SDL_PushEvent(&e);
    }
    game.run("advance 2000");
    EXPECT_TRUE(platform::AppLifecycle::getInstance().active());
    EXPECT_EQ(game.popups(), Popups{});
    EXPECT_EQ(game.text("timer"), "00:02");
}

// The desktop window as the web page held upright: the hint over the
// letterboxed stage, the level paused behind it and no key or tap reaching
// the game, and the hint gone once the window is landscape again.
TEST(Foreground, APortraitWindowIsCoveredByTheHintAndPausesTheLevel) {
    mj::MahjongApplication::Options options = pausing();
    options.portraitHint = true;
    RunningGame game(1024, 768, {}, options);
    EXPECT_FALSE(game.run("state")["portraitHint"]);
    game.startLevel("raceModeButton");
    game.run("advance 2000");

    // The state is read with no advance after the resize, so the hint must not wait for the delay
    // that the stage layout waits for.
    game.run("resize 600 900");
    auto state = game.run("state");
    EXPECT_TRUE(state["portraitHint"]) << "at once, before the drag settles";
    EXPECT_EQ(state["popups"], Popups{"gamePausedPopup"});
    // The point is the middle of the 1024 by 768 stage. The hint must take the touch although the
    // pause popup is open too.
    EXPECT_EQ(game.run("touch 512 384")["hit"], mj::PortraitHint::NAME);
    game.run("key Escape");  // would resume the level
    // Had Escape reached the game, the level would have resumed and these five seconds would have
    // brought the clock to 04:53.
    game.run("advance 5000");
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"});
    EXPECT_EQ(game.text("timer"), "04:58") << "the clock stands behind the hint";

    game.run("resize 1000 600");
    state = game.run("state");
    EXPECT_FALSE(state["portraitHint"]);
    EXPECT_EQ(state["popups"], Popups{"gamePausedPopup"}) << "the player resumes";
    // The hint is gone but the pause popup is not, so this second must leave the clock at 04:58.
    // Only the second after the play button counts, which gives 04:57.
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "04:58");
    game.run("tap gamePausedPopupPlayButtons");
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "04:57");

    // A square window is not portrait; the mode screen is covered too.
    game.run("resize 900 900");
    EXPECT_FALSE(game.run("state")["portraitHint"]);
    // These taps need the hint gone, which the square window has just seen to. They leave the
    // level, so the next resize tests the hint with no level in play.
    game.run("tap smallPauseButton");
    game.run("tap gamePausedPopupBackToMenuButtons");
    game.run("resize 700 900");
    EXPECT_TRUE(game.run("state")["portraitHint"]);
}

// The window is upright from the start and the state is read without any advance, so the hint
// cannot depend on a resize event. The second half ties the hint's text to the web page: a change
// of wording has to be made in both places.
TEST(Foreground, AGameStartedInAPortraitWindowShowsTheHintFromItsFirstFrame) {
    RunningGame game(800, 1280, {}, {.pauseWhenLeavingForeground = true, .portraitHint = true});
    const auto state = game.run("state");
    EXPECT_EQ(state["screen"], "modeScreen");
    EXPECT_TRUE(state["portraitHint"]);
    std::ifstream page(MAHJONG_SOURCE_DIR "/web/index.html");
    // The extra parentheses round the first iterator keep the line from being parsed as a function
    // declaration. If the page cannot be opened the string is empty and no wording is found in it,
    // so the test fails instead of passing unnoticed.
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find(mj::PortraitHint::TEXT), std::string::npos) << "the words of the page's own hint";
}

// The stage keeps its height of 768 and takes its width from the window: 768 * 1920 / 1080 is
// 1365.3, cut to 1365, with no bars. The clock shows five seconds before the resize plus one after
// it, so the layout neither stops nor resets it.
TEST(WindowSize, AWideWindowIsFilledAndTheLevelGoesOn) {
    RunningGame game(1024, 768);
    game.startLevel("normalModeButton");
    const std::string tile = firstFreeTile(game);
    game.run("tap-tile " + tile);
    game.run("advance 5000");
    const auto before = game.run("state");

    // The parentheses round the vector keep the comma inside its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(game.run("resize 1920 1080")["window"], (std::vector<int>{1920, 1080}));
    game.run("advance 1000");
    const auto after = game.run("state");
    EXPECT_EQ(after["window"], (std::vector<int>{1920, 1080}));
    EXPECT_EQ(after["stage"], (std::vector<int>{1365, 768}));
    EXPECT_EQ(after["bars"], (std::vector<int>{0, 0}));
    EXPECT_EQ(after["tiles"], before["tiles"]) << "the same board, the same selection";
    EXPECT_EQ(after["timer"], "00:06");

    // A tap still lands on the tile it aims at: the selected one, which
    // the second tap deselects.
    EXPECT_EQ(game.run("tap-tile " + tile)["hit"], tile);
    const auto tiles = game.run("state")["tiles"];
    for (const auto& t : tiles) EXPECT_FALSE(t["selected"]) << t["id"];
}

// The new stage is 1365 wide and the two touches lie 4 units inside its edges. A cover still 1024
// wide could not reach both of them.
TEST(WindowSize, AnOpenPopupStaysOpenAndItsCoverSpansTheNewStage) {
    RunningGame game(1024, 768);
    game.startLevel("normalModeButton");
    game.run("tap smallPauseButton");
    game.run("resize 1920 1080");
    game.run("advance 1000");
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"});
    // The cover has no name of its own: the touch reaches the popups layer,
    // not the game screen's background beside it.
    EXPECT_EQ(game.run("touch 4 400")["hit"], "gamePopups") << "the cover, out to the stage's left edge";
    EXPECT_EQ(game.run("touch 1361 400")["hit"], "gamePopups") << "and to its right edge";
    game.run("tap gamePausedPopupPlayButtons");
    EXPECT_EQ(game.popups(), Popups{});
}

// Each resize starts the wait anew. When the old stage is checked, 200 ms have passed since the
// first resize but only 100 since the second; another 100 ms and the new stage is in place.
TEST(WindowSize, ADragIsLaidOutOnceItSettles) {
    RunningGame game(1024, 768);
    game.run("resize 1200 800");
    game.run("advance 100");
    game.run("resize 1920 1080");
    game.run("advance 100");
    auto state = game.run("state");
    EXPECT_EQ(state["stage"], (std::vector<int>{1024, 768})) << "still dragging: the old stage, scaled in";
    // The old stage is scaled by 1080 / 768 to a width of 1440, which leaves 240 pixels on either
    // side of the 1920.
    EXPECT_GT(state["bars"][0], 0);
    game.run("advance 100");
    EXPECT_EQ(game.run("state")["stage"], (std::vector<int>{1365, 768}));
    EXPECT_EQ(game.run("tap normalModeButton")["hit"], "normalModeButton");
}

// The stage height stays 768 while its width follows the window between limits, here 1024 and
// 1820. Beyond them bars fill the rest, given in window pixels for one side.
TEST(WindowSize, PortraitAndExtremeShapesAreLetterboxed) {
    struct Case {
        int width, height;
        std::vector<int> stage, bars;
    };
    // At 600 by 900 the 1024 stage shrinks to 600 by 450, leaving 225 above and below. At 3000 by
    // 600 the 1820 stage becomes about 1422 wide, leaving 789 at each side. At 800 by 480 the
    // width is 768 * 800 / 480 = 1280, within the limits, so there are no bars.
    for (const Case& c : {Case{600, 900, {1024, 768}, {0, 225}}, Case{3000, 600, {1820, 768}, {789, 0}},
                          Case{800, 480, {1280, 768}, {0, 0}}}) {
        RunningGame game(1024, 768);
        game.run("resize " + std::to_string(c.width) + " " + std::to_string(c.height));
        // Long enough for the layout to settle; read earlier, the state would still give the old
        // stage.
        game.run("advance 200");
        const auto state = game.run("state");
        EXPECT_EQ(state["stage"], c.stage) << c.width << "x" << c.height;
        EXPECT_EQ(state["bars"], c.bars) << c.width << "x" << c.height;
        EXPECT_EQ(game.run("tap memoryModeButton")["hit"], "memoryModeButton") << c.width << "x" << c.height;
    }
}

// The clock carries over from step to step: the hint's 10 seconds and one of play make 00:11, then
// the re-deal's 20 and one more make 00:32. A change to one penalty shifts the later figures too.
TEST(Keys, EachActsAsItsButtonPenaltiesIncluded) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("key h");
    EXPECT_EQ(hints(game), 2);
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:11") << "the hint's 10 seconds";

    game.run("key S");
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:32") << "the re-deal's 20 seconds";

    // Undo needs a move to take back, so the pair and its single history entry are asserted before
    // the keys are tried.
    ASSERT_TRUE(game.playPair());
    ASSERT_EQ(game.run("state")["history"], 1);
    game.run("key z");
    EXPECT_EQ(game.run("state")["history"], 1) << "z alone is no undo";
    game.run("key ctrl+z");
    EXPECT_EQ(game.run("state")["history"], 0);
}

// Walks Escape from the innermost place outwards: help, pause popup, level, level screen, mode
// screen. The popup list runs from bottom to top, so its last entry is the one Escape closes.
TEST(Keys, EscapeClosesTheTopPopupOrGoesBackOneScreen) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("key Escape");
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"}) << "pauses the level";
    game.run("key h");
    game.run("key ctrl+z");
    game.run("advance 3000");
    // No time passed before the pause, so the clock must still read 00:00: a hint that got through
    // would have added 10 seconds, and a running clock three.
    EXPECT_EQ(hints(game), 0) << "nothing in the bar reaches a paused level";
    EXPECT_EQ(game.text("timer"), "00:00");

    game.run("tap gamePausedPopupInfoButtons");
    ASSERT_EQ(game.popups(), (Popups{"gamePausedPopup", "normalModeInfoPopupPage1"}));
    game.run("key Escape");
    EXPECT_EQ(game.popups(), Popups{"gamePausedPopup"}) << "closes the help";
    game.run("key Escape");
    EXPECT_EQ(game.popups(), Popups{}) << "resumes";
    EXPECT_TRUE(game.run("state")["board"]);
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:01");

    game.run("key Escape");
    game.run("tap gamePausedPopupBackToMenuButtons");
    ASSERT_EQ(game.run("state")["screen"], "levelScreen");
    game.run("key Escape");
    EXPECT_EQ(game.run("state")["screen"], "modeScreen");
    game.run("key Escape");
    EXPECT_EQ(game.run("state")["screen"], "modeScreen") << "the first screen stays";
}

TEST(Keys, EscapeLeavesAnOutcomePopupForTheLevelScreen) {
    RunningGame game;
    game.startLevel("chaseModeButton");
    // The clock is stopped and the popup queued by hand, which gives an outcome popup without
    // playing a level until it is lost.
    game.controllers().mahjongGameTimerController().stop();
    game.views().mahjongGamePopups().addPopupToQueue("levelFailedPopup");
    game.run("key Escape");
    EXPECT_EQ(game.popups(), Popups{});
    EXPECT_EQ(game.run("state")["screen"], "levelScreen");
}

// A modifier that is not known fails the whole name, just as an unknown key does, and the message
// repeats the name as it was typed.
TEST(Keys, AnUnknownKeyNameIsAnError) {
    RunningGame game;
    EXPECT_EQ(game.fail("key hyper+q"), "Unknown key: hyper+q");
    EXPECT_EQ(game.fail("key NoSuchKey"), "Unknown key: NoSuchKey");
}

TEST(Achievements, TheStandInShowsTheGamesOwnPopup) {
    RunningGame game(1024, 768, [](test::FakeGamesServices& services) {
        services.supported = false;
        services.standIn = true;
    });
    game.startLevel("normalModeButton");
    auto& statistics = game.game().game().gamePlatform().gameStatisticsProcessor();
    // The expected rows below rest on exactly these three additions; adding or dropping one may
    // change which rows are earned.
    statistics.addGameStatistic(mj::MahjongGameStatistics::THREE_STARS);
    statistics.addGameStatistic(mj::MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO);
    statistics.addGameStatistic(mj::MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO);
    game.run("advance 2000");

    game.run("tap smallAchievementsButton");
    EXPECT_EQ(game.popups(), Popups{"achievementsPopup"});
    // The array counts from 0 and the popup's rows from 1, hence row - 1. Both marks of a row are
    // checked, so that exactly one of the two is visible.
    const bool earned[] = {false, true, false, true};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(game.visible("achievementsPopupEarned" + std::to_string(row)), earned[row - 1]) << row;
        EXPECT_EQ(game.visible("achievementsPopupNotEarned" + std::to_string(row)), !earned[row - 1]) << row;
    }
    EXPECT_FALSE(game.run("state")["board"]) << "the level waits, as behind the help";
    game.run("advance 5000");
    // Two seconds were played before the popup opened and the five behind it do not count. The one
    // after Escape makes 00:03.
    EXPECT_EQ(game.text("timer"), "00:02");

    game.run("key Escape");
    EXPECT_EQ(game.popups(), Popups{});
    EXPECT_TRUE(game.run("state")["board"]);
    game.run("advance 1000");
    EXPECT_EQ(game.text("timer"), "00:03");
}

// The counterpart of the test above: with the default services the same button must not open a
// popup of the game's own.
TEST(Achievements, WithARealPlatformItsOwnScreenStays) {
    RunningGame game;  // supported, not a stand-in: the platform's view
    game.startLevel("normalModeButton");
    game.run("tap smallAchievementsButton");
    EXPECT_EQ(game.popups(), Popups{});
}

}  // namespace
