/*
 * Collects optional inputs, then wires one container from them in a single pass. Each with-method
 * keeps its pointer and returns the builder for chaining; a null pointer counts as not given. The
 * build starts with the storage, wraps new stores around it, and passes those on to the services
 * that need them. Singletons are fetched again on each build, while the wrapping stores, the asset
 * registry and the container are new.
 */
#include "framework/container/GamePlatformBuilder.h"

#include "framework/achievements/DefaultSlotsGameStatistics.h"
#include "framework/game/logic/DefaultGameLevelRewards.h"
#include "framework/reportstorage/InMemoryReportingStorage.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "framework/util/DefaultRandomizer.h"

namespace fw {

GamePlatformBuilder& GamePlatformBuilder::withStorage(std::shared_ptr<Storage> storage) {
    _storage = std::move(storage);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withReportStorage(std::shared_ptr<ReportStorage> reportStorage) {
    _reportStorage = std::move(reportStorage);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withConnectivityService(
    std::shared_ptr<ConnectivityService> connectivityService) {
    _connectivityService = std::move(connectivityService);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withRandomizer(std::shared_ptr<Randomizer> randomizer) {
    _randomizer = std::move(randomizer);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withDailyBonusVariation(
    std::shared_ptr<DailyBonusVariation> dailyBonusVariation) {
    _dailyBonusVariation = std::move(dailyBonusVariation);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withSlotsGameStatistics(std::shared_ptr<SlotsGameStatistics> gameStatistics) {
    _gameStatistics = std::move(gameStatistics);
    return *this;
}
GamePlatformBuilder& GamePlatformBuilder::withGameLevels(std::shared_ptr<GameLevelRewards> gameLevels) {
    _gameLevels = std::move(gameLevels);
    return *this;
}

// Copies the builder's inputs without using them up, so it can be called repeatedly: a supplied
// randomizer is shared between the containers, a missing one is made anew each time.
std::unique_ptr<GamePlatform> GamePlatformBuilder::build() const {
    GamePlatform::Members m;

    // The process's store is a singleton: shared here, never owned.
    m.storage =
        _storage ? _storage : std::shared_ptr<Storage>(std::shared_ptr<void>(), &DefaultLocalStorage::getInstance());

    auto reportStorage = _reportStorage ? _reportStorage : std::make_shared<InMemoryReportingStorage>();
    m.reportingService = &ReportingService::getInstance();
    m.reportingService->setReportStorage(reportStorage);

    m.balanceStore = std::make_shared<BalanceStore>(m.storage);
    m.balanceService = &BalanceService::getInstance();
    // On a later build the service keeps its first store, and the new m.balanceStore is reached
    // only through the container's balanceStore().
    if (!m.balanceService->initialized()) m.balanceService->init(m.balanceStore);

    m.bonusBankStore = std::make_shared<BonusBankStore>(m.storage);
    // Owned by the container, so unlike the singletons it is built around this build's store every
    // time.
    m.bonusBankService = std::make_unique<BonusBankService>(m.bonusBankStore);

    m.levelStore = std::make_shared<LevelStore>(m.storage);

    m.gameStatistics = _gameStatistics ? _gameStatistics : std::make_shared<DefaultSlotsGameStatistics>();

    m.gameStatisticsProcessor = &GameStatisticsProcessor::getInstance();
    m.achievementPublisher = &AchievementPublisher::getInstance();

    m.randomizer = _randomizer ? _randomizer : std::make_shared<DefaultRandomizer>();

    m.gameLevelStorage = std::make_shared<GameLevelStorage>(m.storage);
    auto gameLevels = _gameLevels ? _gameLevels : std::make_shared<DefaultGameLevelRewards>();
    m.gameLevelService = &GameLevelService::getInstance();
    // The rewards are not kept in Members: once the service is initialised, those of a later build
    // go unused.
    if (!m.gameLevelService->initialized()) m.gameLevelService->init(m.gameLevelStorage, gameLevels);

    // Gets a plain reference. Members declares storage before gameStateStorage, so the container
    // lets go of the store only after destroying this object.
    m.gameStateStorage = std::make_unique<GameStateStorage>(*m.storage);

    m.playerService = &PlayerService::getInstance();
    // Takes the game level service, so it has to follow that service's init above.
    if (!m.playerService->initialized()) m.playerService->init(*m.gameLevelService, m.levelStore, m.storage);

    // The sound service follows the newest container's registry and store.
    m.gameAssets = std::make_shared<GameAssets>();
    m.soundService = &SoundService::getInstance();
    // The registry has no catalogue yet at this point; GamePlatform::init supplies it later.
    m.soundService->init(*m.storage, *m.gameAssets);

    m.dailyBonusVariation = _dailyBonusVariation;
    m.dailyBonusService = &DailyBonusService::getInstance();
    if (!m.dailyBonusService->initialized()) {
        m.dailyBonusService->init(*m.balanceService, m.storage, m.dailyBonusVariation, *m.gameLevelService);
    }

    m.connectivityService = _connectivityService;
    return std::make_unique<GamePlatform>(std::move(m));
}

}  // namespace fw
