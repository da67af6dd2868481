/*
 * Supplies the base class with the without-undo statistic and the matching id field; comparing the
 * name, checking the count and publishing all happen in the inherited handle.
 */
#pragma once

#include "mahjong/controller/achievement/MahjongAchievementHandler.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"

namespace mj {

class LevelCompletedWithoutUndoAchievementHandler : public MahjongAchievementHandler {
public:
    LevelCompletedWithoutUndoAchievementHandler(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids)
        : MahjongAchievementHandler(publisher, ids, MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO,
                                    &MahjongAchievementIds::achievementLevelCompletedWithoutUndo) {}
};

}  // namespace mj
