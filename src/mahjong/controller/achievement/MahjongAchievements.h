#pragma once

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/Achievements.h"

namespace mj {

// The game's four achievement rules.
class MahjongAchievements : public fw::Achievements {
public:
    explicit MahjongAchievements(fw::AchievementPublisher& publisher) : _publisher(publisher) {}

    void init(fw::GameStatisticsProcessor& gameStatisticsProcessor) override;
    // The rules stay registered for the whole run.
    void removeGameStatisticHandlers() override {}

private:
    fw::AchievementPublisher& _publisher;
};

}  // namespace mj
