#pragma once

#include <memory>
#include <string>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/achievements/SlotsGameStatistics.h"
#include "framework/assets/EmbeddedAssets.h"
#include "framework/assets/GameAssets.h"
#include "framework/engine/store/GameStateStorage.h"
#include "framework/game/logic/GameLevelService.h"
#include "framework/game/store/GameLevelStorage.h"
#include "framework/network/ConnectivityService.h"
#include "framework/reporting/service/ReportingService.h"
#include "framework/sounds/SoundService.h"
#include "framework/storage/Storage.h"
#include "framework/user/domain/DailyBonusVariation.h"
#include "framework/user/model/BalanceService.h"
#include "framework/user/model/BonusBankService.h"
#include "framework/user/model/DailyBonusService.h"
#include "framework/user/model/PlayerService.h"
#include "framework/user/store/BalanceStore.h"
#include "framework/user/store/BonusBankStore.h"
#include "framework/user/store/LevelStore.h"
#include "framework/util/Randomizer.h"

namespace fw {

// The one container through which a game reaches the framework's services.
// Built by GamePlatformBuilder; lives as long as the process. The
// process-wide services it refers to outlive it, and they keep shared hold of
// the stores they were first initialised with.
class GamePlatform {
public:
    struct Members {
        std::shared_ptr<Storage> storage;
        std::shared_ptr<BalanceStore> balanceStore;
        BalanceService* balanceService = nullptr;
        std::shared_ptr<BonusBankStore> bonusBankStore;
        std::unique_ptr<BonusBankService> bonusBankService;
        std::shared_ptr<LevelStore> levelStore;
        std::shared_ptr<GameLevelStorage> gameLevelStorage;
        GameStatisticsProcessor* gameStatisticsProcessor = nullptr;
        std::shared_ptr<SlotsGameStatistics> gameStatistics;
        AchievementPublisher* achievementPublisher = nullptr;
        ReportingService* reportingService = nullptr;
        std::shared_ptr<Randomizer> randomizer;
        std::unique_ptr<GameStateStorage> gameStateStorage;
        PlayerService* playerService = nullptr;
        SoundService* soundService = nullptr;
        DailyBonusService* dailyBonusService = nullptr;
        std::shared_ptr<DailyBonusVariation> dailyBonusVariation;
        std::shared_ptr<GameAssets> gameAssets;
        std::shared_ptr<ConnectivityService> connectivityService;
        GameLevelService* gameLevelService = nullptr;
    };

    explicit GamePlatform(Members members) : _m(std::move(members)) {}
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    // Binds the stores to the game's names, in this order: opens the store,
    // sets the game state's key, loads (or first writes) the statistics, sets
    // the game level's key, and gives the asset registry the game's
    // catalogue. The store must be open before the statistics are read, and
    // only the first opening per process counts.
    void init(const std::string& storageReference, const std::string& gameStateStorageReference,
              const std::string& gameStatisticsStorageReference, const std::string& gameLevelStorageReference,
              std::shared_ptr<EmbeddedAssets> embeddedAssets);

    Storage& storage() const { return *_m.storage; }
    BalanceStore& balanceStore() const { return *_m.balanceStore; }
    BalanceService& balanceService() const { return *_m.balanceService; }
    BonusBankStore& bonusBankStore() const { return *_m.bonusBankStore; }
    BonusBankService& bonusBankService() const { return *_m.bonusBankService; }
    LevelStore& levelStore() const { return *_m.levelStore; }
    GameLevelStorage& gameLevelStorage() const { return *_m.gameLevelStorage; }
    GameStatisticsProcessor& gameStatisticsProcessor() const { return *_m.gameStatisticsProcessor; }
    const SlotsGameStatistics& gameStatistics() const { return *_m.gameStatistics; }
    AchievementPublisher& achievementPublisher() const { return *_m.achievementPublisher; }
    ReportingService& reportingService() const { return *_m.reportingService; }
    Randomizer& randomizer() const { return *_m.randomizer; }
    GameStateStorage& gameStateStorage() const { return *_m.gameStateStorage; }
    PlayerService& playerService() const { return *_m.playerService; }
    SoundService& soundService() const { return *_m.soundService; }
    DailyBonusService& dailyBonusService() const { return *_m.dailyBonusService; }
    // None unless the game supplied one.
    DailyBonusVariation* dailyBonusVariation() const { return _m.dailyBonusVariation.get(); }
    ConnectivityService* connectivityService() const { return _m.connectivityService.get(); }
    GameAssets& gameAssets() const { return *_m.gameAssets; }
    GameLevelService& gameLevelService() const { return *_m.gameLevelService; }

private:
    Members _m;
};

}  // namespace fw
