#include "mahjong/controller/achievement/MahjongAchievementHandler.h"

namespace mj {

void MahjongAchievementHandler::handle(const std::string& statisticName, std::int32_t occurrences) {
    if (statisticName != _watchedStatistic || occurrences != THRESHOLD) return;
    // Read at this moment: the settings are filled before the game is built,
    // but a deployment without this id has nothing the platform could unlock.
    const auto& id = _ids.*_achievementId;
    if (id) _publisher.publish(*id);
}

}  // namespace mj
