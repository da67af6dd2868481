#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedWithoutUndoAchievementHandler : public MahjongAchievementHandler {
public:
    explicit LevelCompletedWithoutUndoAchievementHandler(fw::AchievementPublisher& publisher)
        : MahjongAchievementHandler(publisher, MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO,
                                    &MahjongApplicationDetails::achievementLevelCompletedWithoutUndo) {}
};

}  // namespace mj
