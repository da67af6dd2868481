/*
 * Pairs the without-shuffle statistic with its achievement. The id is named by a pointer to
 * member, so the base class reads its value at publication and not at construction.
 */
#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedWithoutShuffleAchievementHandler : public MahjongAchievementHandler {
public:
    LevelCompletedWithoutShuffleAchievementHandler(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids)
        : MahjongAchievementHandler(publisher, ids, MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE,
                                    &MahjongAchievementIds::achievementLevelCompletedWithoutShuffle) {}
};

}  // namespace mj
