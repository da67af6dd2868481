#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedInOneMinuteAchievementHandler : public MahjongAchievementHandler {
public:
    explicit LevelCompletedInOneMinuteAchievementHandler(fw::AchievementPublisher& publisher)
        : MahjongAchievementHandler(publisher, MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE,
                                    &MahjongApplicationDetails::achievementLevelCompletedInOneMinute) {}
};

}  // namespace mj
