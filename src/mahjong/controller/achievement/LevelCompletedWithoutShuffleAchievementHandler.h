#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedWithoutShuffleAchievementHandler : public MahjongAchievementHandler {
public:
    explicit LevelCompletedWithoutShuffleAchievementHandler(fw::AchievementPublisher& publisher)
        : MahjongAchievementHandler(publisher, MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE,
                                    &MahjongApplicationDetails::achievementLevelCompletedWithoutShuffle) {}
};

}  // namespace mj
