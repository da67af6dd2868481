/*
 * Ties the one-minute statistic to its achievement id; the inherited handle publishes that id when
 * the statistic's count is exactly 1 and does nothing if the id is unset.
 */
#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedInOneMinuteAchievementHandler : public MahjongAchievementHandler {
public:
    LevelCompletedInOneMinuteAchievementHandler(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids)
        : MahjongAchievementHandler(publisher, ids, MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE,
                                    &MahjongAchievementIds::achievementLevelCompletedInOneMinute) {}
};

}  // namespace mj
