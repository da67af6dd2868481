#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class ThreeStarsAchievementHandler : public MahjongAchievementHandler {
public:
    explicit ThreeStarsAchievementHandler(fw::AchievementPublisher& publisher)
        : MahjongAchievementHandler(publisher, MahjongGameStatistics::THREE_STARS,
                                    &MahjongApplicationDetails::achievementThreeStarsAchievement) {}
};

}  // namespace mj
