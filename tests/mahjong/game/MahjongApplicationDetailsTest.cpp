/*
 * Checks that settings live in one shared object, start without a value, and that constructing
 * another such object directly throws std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "mahjong/game/MahjongApplicationDetails.h"

TEST(MahjongApplicationDetails, SettingsAreUnsetUntilWrittenAndShared) {
    auto& details = mj::MahjongApplicationDetails::getInstance();
    // Holds only while nothing earlier in the process wrote this setting, since the instance is
    // shared.
    EXPECT_FALSE(details.achievementThreeStarsAchievement.has_value());
    details.achievementThreeStarsAchievement = "ach-3";
    EXPECT_EQ(mj::MahjongApplicationDetails::getInstance().achievementThreeStarsAchievement, "ach-3");
    EXPECT_THROW({ mj::MahjongApplicationDetails direct; }, std::logic_error);
}
