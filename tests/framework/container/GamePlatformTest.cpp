/*
 * Checks what the builder puts together and who owns what afterwards. Building fills in defaults
 * for inputs not supplied and initialises the services, which are process-wide singletons. A later
 * init on the container names the store and binds the keys for state, statistics and levels. Since
 * services outlive a container, the last tests build two and check which parts stay with the
 * first, which follow the newest, and which belong to each container alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/achievements/DefaultSlotsGameStatistics.h"
#include "framework/container/GamePlatformBuilder.h"
#include "framework/game/logic/DefaultGameLevelRewards.h"
#include "framework/reportstorage/InMemoryReportingStorage.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "framework/util/DefaultRandomizer.h"

namespace {

// The name of the store itself; the three below are keys inside it.
const char* const STORE = "mahjong";
const char* const STATE = "mahjong_state_storage_reference";
const char* const STATISTICS = "mahjong_statistics_storage_reference";
const char* const LEVELS = "mahjong_levels_storage_reference";

// A store of its own, to tell it from the process's.
struct MemoryStorage : fw::Storage {
    std::string name;
    fw::Map values;
    void init(const std::string& n) override {
        // An empty name means not yet named, so the first name stays and later ones are ignored.
        if (name.empty()) name = n;
    }
    void reset() override { values.clear(); }
    bool hasProperty(std::string_view key) const override { return values.count(key) > 0; }
    void save(const std::string& key, fw::Value value) override { values.insert_or_assign(key, std::move(value)); }
    fw::Value read(std::string_view key) const override {
        auto it = values.find(key);
        // A missing key reads as a default Value; hasProperty() tells that apart from a stored
        // one.
        return it == values.end() ? fw::Value() : it->second;
    }
};

// Gives the same answers each time, but the test compares just its address to see that the
// container uses it.
struct FixedRandomizer : fw::Randomizer {
    std::int32_t nextInt() override { return 7; }
    std::int32_t nextIntBetween(std::int32_t min, std::int32_t) override { return min; }
};

// Offers no amounts and no texts, which is enough because the container is only asked to hand the
// same object back.
struct Amounts : fw::DailyBonusVariation {
    std::vector<fw::BigDecimal> dailyBonusAmount() const override { return {}; }
    std::string dailyBonusText() const override { return ""; }
    std::string fourHourlyBonusText() const override { return ""; }
};

// A catalogue with nothing but a layout document.
struct OnlyLayout : fw::EmbeddedAssets {
    // Builds a new document on each call, with a root name the test can recognise.
    std::shared_ptr<const pugi::xml_document> gameXml() const override {
        auto document = std::make_shared<pugi::xml_document>();
        document->load_string("<layout/>");
        return document;
    }
    std::vector<fw::GameTexture> gameBitmaps() const override { return {}; }
    std::vector<fw::GameTexture> gameTextures() const override { return {}; }
    std::vector<fw::GameSound> gameSounds() const override { return {}; }
    std::vector<fw::GameEmitter> gameEmitters() const override { return {}; }
    void dispose() override {}
};

struct NoNetwork : fw::ConnectivityService {
    std::uint32_t checkNetworkConnection() override { return 0; }
};

}  // namespace

TEST(GamePlatformBuilder, Defaults) {
    auto platform = fw::GamePlatformBuilder().build();
    // The accessor gives the base class, so the singleton's address is converted to the same type
    // before the two are compared.
    EXPECT_EQ(&platform->storage(), static_cast<fw::Storage*>(&fw::DefaultLocalStorage::getInstance()));
    EXPECT_EQ(&platform->balanceService(), &fw::BalanceService::getInstance());
    EXPECT_EQ(&platform->gameStatisticsProcessor(), &fw::GameStatisticsProcessor::getInstance());
    EXPECT_EQ(&platform->achievementPublisher(), &fw::AchievementPublisher::getInstance());
    EXPECT_EQ(&platform->reportingService(), &fw::ReportingService::getInstance());
    EXPECT_EQ(&platform->playerService(), &fw::PlayerService::getInstance());
    EXPECT_EQ(&platform->dailyBonusService(), &fw::DailyBonusService::getInstance());
    EXPECT_EQ(&platform->gameLevelService(), &fw::GameLevelService::getInstance());
    // The concrete types are hidden behind base references. dynamic_cast on a pointer gives null
    // for another type, so non-null proves which default was chosen.
    EXPECT_NE(dynamic_cast<fw::DefaultRandomizer*>(&platform->randomizer()), nullptr);
    EXPECT_NE(dynamic_cast<const fw::DefaultSlotsGameStatistics*>(&platform->gameStatistics()), nullptr);
    EXPECT_NE(dynamic_cast<const fw::DefaultGameLevelRewards*>(&platform->gameLevelService().gameLevelRewards()),
              nullptr);
    // These two inputs have no default, so code that uses them has to allow for null.
    EXPECT_EQ(platform->dailyBonusVariation(), nullptr);
    EXPECT_EQ(platform->connectivityService(), nullptr);
    // init() has not been called on the container yet, so it is build() that initialises these
    // four services.
    for (bool initialised : {platform->balanceService().initialized(), platform->gameLevelService().initialized(),
                             platform->playerService().initialized(), platform->dailyBonusService().initialized()}) {
        EXPECT_TRUE(initialised);
    }
    // Initialised does not mean started: building leaves the daily bonus service idle.
    EXPECT_FALSE(platform->dailyBonusService().running());
    // An in-memory report storage sits behind the reporting service.
    platform->reportingService().saveReport("kept");
    // Nothing is compared after saving and sending a report; the test passes if neither throws.
    platform->reportingService().sendReports();
}

TEST(GamePlatformBuilder, SuppliedInputsAreUsed) {
    auto storage = std::make_shared<MemoryStorage>();
    auto reports = std::make_shared<fw::InMemoryReportingStorage>();
    auto randomizer = std::make_shared<FixedRandomizer>();
    auto amounts = std::make_shared<Amounts>();
    auto network = std::make_shared<NoNetwork>();
    auto levels = std::make_shared<fw::DefaultGameLevelRewards>();
    auto statistics = std::make_shared<fw::DefaultSlotsGameStatistics>();
    auto platform = fw::GamePlatformBuilder()
                        .withStorage(storage)
                        .withReportStorage(reports)
                        .withRandomizer(randomizer)
                        .withDailyBonusVariation(amounts)
                        .withConnectivityService(network)
                        .withGameLevels(levels)
                        .withSlotsGameStatistics(statistics)
                        .build();
    // Each input is recognised by its address, so a copy or a default in its place would fail even
    // if it behaved the same.
    EXPECT_EQ(&platform->storage(), storage.get());
    EXPECT_EQ(&platform->randomizer(), randomizer.get());
    EXPECT_EQ(platform->dailyBonusVariation(), amounts.get());
    EXPECT_EQ(platform->connectivityService(), network.get());
    EXPECT_EQ(&platform->gameLevelService().gameLevelRewards(), levels.get());
    EXPECT_EQ(&platform->gameStatistics(), statistics.get());
    platform->reportingService().saveReport("r");
    // The report is read back from the supplied object itself, which shows that the service writes
    // there.
    EXPECT_EQ(reports->read(), std::vector<std::string>{"r"});

    // Every store of the container writes to the supplied store.
    platform->init(STORE, STATE, STATISTICS, LEVELS, nullptr);
    EXPECT_EQ(storage->name, STORE);
    // These calls write through the container's services and stores, so that the loop can look for
    // their keys in the one supplied store. The statistics key has no call of its own here,
    // because init already writes an empty map under it.
    platform->balanceService().credit(fw::BigDecimal(5));
    platform->bonusBankService().add(fw::BigDecimal(2));
    platform->levelStore().saveXP(fw::BigDecimal(9));
    platform->gameLevelService().increaseGameLevel(3);
    platform->gameStateStorage().save(std::make_shared<fw::GameState>());
    for (const char* key : {"balance", "cashOut", "bonusBank", "XP", LEVELS, STATE, STATISTICS}) {
        EXPECT_TRUE(storage->hasProperty(key)) << key;
    }
}

TEST(GamePlatform, InitBindsTheStoresInOrder) {
    auto platform = fw::GamePlatformBuilder().build();
    platform->init(STORE, STATE, STATISTICS, LEVELS, nullptr);
    auto& storage = fw::DefaultLocalStorage::getInstance();
    EXPECT_EQ(storage.name(), std::optional<std::string>(STORE));
    EXPECT_TRUE(storage.read(STATISTICS).isMap()) << "a fresh install writes an empty statistics map";
    // The same map object, not an equal one, so counts raised by the processor are visible in the
    // store at once.
    EXPECT_EQ(platform->gameStatisticsProcessor().gameStatistics(), storage.read(STATISTICS).asMap());
    platform->gameLevelStorage().saveLevel(4);
    // The level is stored as text, so 4 is read back as "4" and would not equal the number.
    EXPECT_EQ(storage.read(LEVELS), fw::Value("4"));
    platform->gameStateStorage().save(std::make_shared<fw::GameState>());
    EXPECT_TRUE(storage.read(STATE).isGameState());
    // Nothing of the economy is written by building or binding.
    for (const char* key : {"balance", "cashIn", "cashOut", "bonusBank", "XP", "level"}) {
        EXPECT_FALSE(storage.hasProperty(key)) << key;
    }
}

TEST(GamePlatform, TheSoundServiceAndTheAssetRegistryFollowTheNewestContainer) {
    auto firstStorage = std::make_shared<MemoryStorage>();
    auto first = fw::GamePlatformBuilder().withStorage(firstStorage).build();
    EXPECT_EQ(&first->soundService(), &fw::SoundService::getInstance());
    // Written straight into the store after the container was built, so the service cannot have
    // picked the setting up while building.
    firstStorage->save(fw::SoundService::SOUND_SETTING, "OFF");
    EXPECT_TRUE(first->soundService().isSoundOff());

    auto second = fw::GamePlatformBuilder().withStorage(std::make_shared<MemoryStorage>()).build();
    EXPECT_NE(&second->gameAssets(), &first->gameAssets());
    // It is the same service object as before, which said "off" a moment ago. Building the second
    // container has pointed it at a store without the setting.
    EXPECT_FALSE(second->soundService().isSoundOff()) << "the second container's store has no setting";

    // Only the second container is given assets, and its registry is a separate object from the
    // first one's.
    second->init(STORE, STATE, STATISTICS, LEVELS, std::make_shared<OnlyLayout>());
    EXPECT_STREQ(second->gameAssets().getGameXml()->document_element().name(), "layout");
}

TEST(GamePlatformBuilder, ASecondContainerSharesTheServicesAndKeepsTheirFirstInitialisation) {
    auto firstStorage = std::make_shared<MemoryStorage>();
    auto firstReports = std::make_shared<fw::InMemoryReportingStorage>();
    auto first = fw::GamePlatformBuilder().withStorage(firstStorage).withReportStorage(firstReports).build();
    // Just an address, which stays valid after the first container is gone because the game level
    // service keeps the rewards alive.
    auto firstLevels = &first->gameLevelService().gameLevelRewards();
    first->init(STORE, STATE, STATISTICS, LEVELS, nullptr);

    auto secondStorage = std::make_shared<MemoryStorage>();
    auto secondReports = std::make_shared<fw::InMemoryReportingStorage>();
    auto second = fw::GamePlatformBuilder()
                      .withStorage(secondStorage)
                      .withReportStorage(secondReports)
                      .withGameLevels(std::make_shared<fw::DefaultGameLevelRewards>())
                      .build();
    first.reset();  // the services keep what they were first given alive

    // The second builder was given rewards of its own, but the service was already initialised and
    // keeps the first ones.
    EXPECT_EQ(&second->gameLevelService().gameLevelRewards(), firstLevels);
    second->balanceService().credit(fw::BigDecimal(1));
    second->playerService().savePlayerProperty("p", "v");
    // Both writes were made through the second container, yet they land in the first one's store,
    // because the balance and player services stay bound to the storage they were first given.
    EXPECT_TRUE(firstStorage->hasProperty("balance"));
    EXPECT_TRUE(firstStorage->hasProperty("p"));
    EXPECT_FALSE(secondStorage->hasProperty("balance"));
    // Only the reporting service follows the newest container.
    second->reportingService().saveReport("r");
    // The opposite of the balance: reports go to the storage of the container built last, and the
    // first one gets none.
    EXPECT_TRUE(firstReports->read().empty());
    EXPECT_EQ(secondReports->read(), std::vector<std::string>{"r"});
    // The container's own stores are its own.
    second->bonusBankService().add(fw::BigDecimal(2));
    // The bonus bank is created for each container rather than shared, so it writes to the second
    // store although the balance does not. The second container's init() is not needed for this.
    EXPECT_TRUE(secondStorage->hasProperty("bonusBank"));
}
