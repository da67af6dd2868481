// The line that tells the player that records are not being saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunningGame.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/JsonFileStore.h"

namespace {

using test::RunningGame;

TEST(SavingNotice, WhileSavingWorksNothingIsAdded) {
    RunningGame game;
    EXPECT_FALSE(game.visible("savingNotice"));
    game.startLevel("normalModeButton");
    game.playToTheEnd();
    EXPECT_TRUE(game.visible("levelCompletedNewRecord"));
    EXPECT_FALSE(game.visible("levelCompletedSavingNotice"));
}

// Another instance holds the data folder: said on the mode screen, and a
// record is not announced as one.
TEST(SavingNotice, ARecordThatCannotBeKeptIsNotANewRecord) {
    platform::JsonFileStore other(platform::DataDirectory::path(), "mahjong");
    other.load();
    RunningGame game;
    ASSERT_TRUE(game.visible("savingNotice"));
    EXPECT_EQ(game.text("savingNotice"), "Records can't be saved: another copy of the game is open");
    game.startLevel("normalModeButton");
    game.playToTheEnd();
    EXPECT_FALSE(game.visible("levelCompletedNewRecord"));
    ASSERT_TRUE(game.visible("levelCompletedSavingNotice"));
    EXPECT_EQ(game.text("levelCompletedSavingNotice"), "Records can't be saved: another copy of the game is open");
}

// A failing folder: told while saves fail, gone once one succeeds.
TEST(SavingNotice, TheNoticeGoesOnceSavingWorksAgain) {
    RunningGame game;
    const auto dir = platform::DataDirectory::path();
    game.startLevel("normalModeButton");
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a folder";
    game.playToTheEnd();
    EXPECT_TRUE(game.text("levelCompletedSavingNotice").starts_with("Records can't be saved: the data folder"));
    game.run("tap levelCompletedBackToMenuButtons");
    game.run("tap backToModesButton");
    EXPECT_TRUE(game.visible("savingNotice"));
    std::filesystem::remove(dir);
    game.run("tap winnableDealsOffButton");  // a save
    EXPECT_FALSE(game.visible("savingNotice"));
}

}  // namespace
