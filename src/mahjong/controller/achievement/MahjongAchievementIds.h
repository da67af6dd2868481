#pragma once
// The game-services ids of the four achievements, as the deployment's
// settings give them; none where the deployment has no such achievement.

#include <optional>
#include <string>

namespace mj {

struct MahjongAchievementIds {
    std::optional<std::string> achievementLevelCompletedInOneMinute;
    std::optional<std::string> achievementLevelCompletedWithoutShuffle;
    std::optional<std::string> achievementLevelCompletedWithoutUndo;
    std::optional<std::string> achievementThreeStarsAchievement;
};

}  // namespace mj
