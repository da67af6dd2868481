#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/GameStatisticsHandler.h"
#include "mahjong/controller/achievement/MahjongAchievementIds.h"

namespace mj {

// The shape all four achievement rules share: publish one achievement the
// first time one statistic is posted. The count reaches the threshold only
// once in the life of the stored statistics, so each achievement is asked
// for once.
class MahjongAchievementHandler : public fw::GameStatisticsHandler {
public:
    static constexpr std::int32_t THRESHOLD = 1;
    using AchievementId = std::optional<std::string> MahjongAchievementIds::*;

    void handle(const std::string& statisticName, std::int32_t occurrences) override;

protected:
    // The ids are read when the achievement is published, so they must
    // outlive the handler.
    MahjongAchievementHandler(fw::AchievementPublisher& publisher, const MahjongAchievementIds& ids,
                              const char* watchedStatistic, AchievementId achievementId)
        : _publisher(publisher), _ids(ids), _watchedStatistic(watchedStatistic), _achievementId(achievementId) {}

private:
    fw::AchievementPublisher& _publisher;
    const MahjongAchievementIds& _ids;
    const char* _watchedStatistic;
    AchievementId _achievementId;
};

}  // namespace mj
