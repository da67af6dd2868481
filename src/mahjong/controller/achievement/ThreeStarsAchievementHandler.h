/*
 * Connects the three-stars statistic to its achievement id; what counts as three stars is decided
 * by whoever posts the statistic, as only its name and count are compared.
 */
#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class ThreeStarsAchievementHandler : public MahjongAchievementHandler {
public:
    ThreeStarsAchievementHandler(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids)
        : MahjongAchievementHandler(publisher, ids, MahjongGameStatistics::THREE_STARS,
                                    &MahjongAchievementIds::achievementThreeStarsAchievement) {}
};

}  // namespace mj
