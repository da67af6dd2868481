/*
 * Creates one handler for each of the four achievement statistics and registers it with the
 * statistics processor. The handlers filter by statistic name themselves, so their order here does
 * not matter.
 */
#include "mahjong/controller/achievement/MahjongAchievements.h"

#include "framework/achievements/GameStatisticsProcessor.h"
#include "mahjong/controller/achievement/LevelCompletedInOneMinuteAchievementHandler.h"
#include "mahjong/controller/achievement/LevelCompletedWithoutShuffleAchievementHandler.h"
#include "mahjong/controller/achievement/LevelCompletedWithoutUndoAchievementHandler.h"
#include "mahjong/controller/achievement/ThreeStarsAchievementHandler.h"

namespace mj {

void MahjongAchievements::init(fw::GameStatisticsProcessor& processor) {
    // The handlers are passed as shared pointers but hold the publisher and the ids by plain
    // reference, so both must outlive them.
    processor.registerGameStatisticHandler(std::make_shared<ThreeStarsAchievementHandler>(_publisher, _ids));
    processor.registerGameStatisticHandler(std::make_shared<LevelCompletedWithoutUndoAchievementHandler>(_publisher, _ids));
    processor.registerGameStatisticHandler(std::make_shared<LevelCompletedWithoutShuffleAchievementHandler>(_publisher, _ids));
    processor.registerGameStatisticHandler(std::make_shared<LevelCompletedInOneMinuteAchievementHandler>(_publisher, _ids));
}

}  // namespace mj
