// The winnable-deals setting, driven as a player drives it: the mode
// screen's switch, the stored key, and the deals it asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "RunningGame.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/board/MahjongSolver.h"
#include "platform/files/DataDirectory.h"

namespace {

using test::RunningGame;

// Reads the key from the storage itself, not from the screen, so a test can tell a setting never
// written (none) from one stored as false.
fw::Value stored() { return fw::DefaultLocalStorage::getInstance().read("winnableDeals"); }

// Two buttons share the switch and only the one naming the present state is visible, so a tap on
// the off button turns the setting on. Switching back stores false and does not remove the key.
TEST(WinnableDeals, TheSwitchShowsAndStoresTheSetting) {
    RunningGame game;
    EXPECT_TRUE(game.visible("winnableDealsOffButton")) << "off on a fresh installation";
    EXPECT_FALSE(game.visible("winnableDealsOnButton"));
    EXPECT_TRUE(stored().isNone()) << "nothing is written until the player switches";

    EXPECT_EQ(game.run("tap winnableDealsOffButton")["hit"], "winnableDealsOffButton");
    EXPECT_TRUE(game.visible("winnableDealsOnButton"));
    EXPECT_FALSE(game.visible("winnableDealsOffButton"));
    EXPECT_EQ(stored(), fw::Value(true));
    EXPECT_EQ(game.run("state")["screen"], "modeScreen") << "the switch chooses no mode";

    game.run("tap winnableDealsOnButton");
    EXPECT_TRUE(game.visible("winnableDealsOffButton"));
    EXPECT_EQ(stored(), fw::Value(false));
}

// Solves the board as it now lies, with the faces it was dealt. Any outcome other than CLEARED
// counts as not clearable.
bool clearable(const RunningGame& game) {
    return mj::MahjongSolver().solve(game.board().board().layoutDetail()).outcome ==
           mj::MahjongSolverOutcome::CLEARED;
}

// Each board is checked by the solver itself; how often the plain deal fails
// on a layout is the board tests' matter (MahjongWinnableDealPolicyTest).
TEST(WinnableDeals, WithTheSwitchOnLevelStartsAndReDealsCanBeClearedAndCostAsBefore) {
    RunningGame game;
    // The switch is set before the first level is opened, so all the deals checked below are made
    // with it on.
    game.run("tap winnableDealsOffButton");
    game.run("tap normalModeButton");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        game.run("tap levelButton" + std::to_string(level));
        // The tutorial popup does not have to appear at every level. Where it does, it must be
        // closed before the shuffle button can be used.
        if (!game.popups().empty() && game.popups().back() == "buttonInfoPopup") {
            game.run("tap buttonInfoPopupPlayButton");
        }
        EXPECT_TRUE(clearable(game)) << "the level start";

        game.run("tap smallShuffleButton");
        EXPECT_TRUE(clearable(game)) << "the player's re-deal";
        EXPECT_FALSE(game.board().board().levelCompletedWithoutShuffle());
        game.run("advance 1000");
        // The re-deal costs 20 seconds and one is played, the same price as in the keyboard test,
        // where the setting is left alone.
        EXPECT_EQ(game.text("timer"), "00:21") << "the re-deal's penalty";
        EXPECT_TRUE(game.popups().empty());

        // Back to the level screen, where the next pass finds its level button.
        game.run("tap smallPauseButton");
        game.run("tap gamePausedPopupBackToMenuButtons");
    }
}

// One stored file and the switch it should lead to. The name becomes part of the test's name, so
// it may hold only letters and digits; PrintTo makes a failure show the file's text.
struct StoredSetting {
    const char* name;
    const char* file;
    bool on;
    friend void PrintTo(const StoredSetting& s, std::ostream* os) { *os << s.file; }
};
class WinnableDealsAtStartUp : public ::testing::TestWithParam<StoredSetting> {};

TEST_P(WinnableDealsAtStartUp, TheSwitchShowsTheStoredSetting) {
    // The file has to be there before the game is built, since the setting is read at the start.
    // The stream is a temporary, closed and flushed at the end of this statement.
    std::ofstream(platform::DataDirectory::path() / "mahjong.json") << GetParam().file;
    RunningGame game;
    EXPECT_EQ(game.visible("winnableDealsOnButton"), GetParam().on);
    EXPECT_EQ(game.visible("winnableDealsOffButton"), !GetParam().on);
}

// Only a JSON true turns the setting on. The text "true" is of another type and counts as off, as
// does a store without the key.
INSTANTIATE_TEST_SUITE_P(Stores, WinnableDealsAtStartUp,
                         ::testing::Values(StoredSetting{"On", R"({"winnableDeals":true})", true},
                                           StoredSetting{"Off", R"({"winnableDeals":false})", false},
                                           StoredSetting{"AText", R"({"winnableDeals":"true"})", false},
                                           StoredSetting{"Absent", R"({"soundSetting":"ON"})", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
