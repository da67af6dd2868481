#pragma once

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/Achievements.h"
#include "mahjong/controller/achievement/MahjongAchievementIds.h"

namespace mj {

// The game's four achievement rules.
class MahjongAchievements : public fw::Achievements {
public:
    // The ids are read at each publication, so they must outlive the rules.
    MahjongAchievements(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids)
        : _publisher(publisher), _ids(ids) {}

    void init(fw::GameStatisticsProcessor& gameStatisticsProcessor) override;
    // The rules stay registered for the whole run.
    void removeGameStatisticHandlers() override {}

private:
    fw::AchievementPublisher& _publisher;
    const MahjongAchievementIds& _ids;
};

}  // namespace mj
