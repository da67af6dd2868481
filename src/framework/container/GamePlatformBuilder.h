#pragma once

#include <memory>

#include "framework/achievements/SlotsGameStatistics.h"
#include "framework/container/GamePlatform.h"
#include "framework/game/logic/GameLevelRewards.h"
#include "framework/network/ConnectivityService.h"
#include "framework/reportstorage/ReportStorage.h"
#include "framework/storage/Storage.h"
#include "framework/user/domain/DailyBonusVariation.h"
#include "framework/util/Randomizer.h"

namespace fw {

// Creates or fetches every service of the container, applying a default for
// each input not given, and initialises the process-wide services once: a
// second build in the same process gets the same instances with their first
// initialisation, except the reporting service, which takes the new report
// storage.
class GamePlatformBuilder {
public:
    // Default: the DefaultLocalStorage instance.
    GamePlatformBuilder& withStorage(std::shared_ptr<Storage> storage);
    // Default: a new InMemoryReportingStorage.
    GamePlatformBuilder& withReportStorage(std::shared_ptr<ReportStorage> reportStorage);
    // Default: none.
    GamePlatformBuilder& withConnectivityService(std::shared_ptr<ConnectivityService> connectivityService);
    // Default: a new DefaultRandomizer.
    GamePlatformBuilder& withRandomizer(std::shared_ptr<Randomizer> randomizer);
    // Default: none.
    GamePlatformBuilder& withDailyBonusVariation(std::shared_ptr<DailyBonusVariation> dailyBonusVariation);
    // Default: a new DefaultSlotsGameStatistics.
    GamePlatformBuilder& withSlotsGameStatistics(std::shared_ptr<SlotsGameStatistics> gameStatistics);
    // Default: a new DefaultGameLevelRewards.
    GamePlatformBuilder& withGameLevels(std::shared_ptr<GameLevelRewards> gameLevels);

    std::unique_ptr<GamePlatform> build() const;

private:
    std::shared_ptr<Storage> _storage;
    std::shared_ptr<ReportStorage> _reportStorage;
    std::shared_ptr<ConnectivityService> _connectivityService;
    std::shared_ptr<Randomizer> _randomizer;
    std::shared_ptr<DailyBonusVariation> _dailyBonusVariation;
    std::shared_ptr<SlotsGameStatistics> _gameStatistics;
    std::shared_ptr<GameLevelRewards> _gameLevels;
};

}  // namespace fw
