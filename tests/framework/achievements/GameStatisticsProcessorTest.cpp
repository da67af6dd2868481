/*
 * Checks how postings of named game events are counted, stored and announced. Each test opens the
 * local store first and then hands it to the processor's init, which takes up the map found under
 * the key or writes an empty one. A posting raises the count in that map, saves it and tells the
 * registered handlers the new count. Store and processor are process-wide singletons, so a restart
 * is imitated by resetting them and opening the same store again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/DefaultSlotsGameStatistics.h"
#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/core/SingletonTesting.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "support/FailsWith.h"

namespace {

constexpr const char* KEY = "mahjong_statistics_storage_reference";

// Logs the call before running onHandle, so a test can change the registrations in the middle of a
// delivery and still find this call in the list.
struct Recorder : fw::GameStatisticsHandler {
    std::vector<std::pair<std::string, int>> calls;
    std::function<void()> onHandle;
    void handle(const std::string& name, std::int32_t occurrences) override {
        calls.emplace_back(name, occurrences);
        if (onHandle) onHandle();
    }
};

// Has to run before the processor's init, and again after a singleton reset, when the new store
// object must be opened under the same name to find the earlier data.
fw::DefaultLocalStorage& openStore() {
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    return storage;
}

}  // namespace

TEST(GameStatisticsProcessor, IsASingleton) {
    auto& p = fw::GameStatisticsProcessor::getInstance();
    EXPECT_EQ(&p, &fw::GameStatisticsProcessor::getInstance());
    EXPECT_TRUE(test::failsWith<std::logic_error>([&] { fw::GameStatisticsProcessor direct; },
        "Error: Instantiation failed: Use GameStatisticsProcessor.getInstance() instead of new."));
}

TEST(GameStatisticsProcessor, UseBeforeInitFails) {
    auto& p = fw::GameStatisticsProcessor::getInstance();
    EXPECT_EQ(p.gameStatistics(), nullptr);
    // Both calls need the store and map that init provides, so they have to fail with the same
    // message; removal is not tried here.
    for (auto call : {std::function<void()>([&] { p.addGameStatistic("X"); }),
                      std::function<void()>([&] { p.registerGameStatisticHandler(std::make_shared<Recorder>()); })}) {
        EXPECT_TRUE(test::failsWith<std::logic_error>([&] { call(); }, "GameStatisticsProcessor: call init first"));
    }
}

TEST(GameStatisticsProcessor, FreshInitWritesAnEmptyMapAndLaterInitsAreIgnored) {
    auto& storage = openStore();
    auto& p = fw::GameStatisticsProcessor::getInstance();
    p.init(KEY, storage);
    ASSERT_TRUE(storage.read(KEY).isMap());
    EXPECT_TRUE(storage.read(KEY).asMap()->empty());
    // Compares addresses, not contents: the processor works on the very map the store holds, so
    // there is no second copy to keep in step.
    EXPECT_EQ(p.gameStatistics(), storage.read(KEY).asMap());

    // A second init under another key neither creates that key nor moves the counting, which goes
    // on under KEY.
    p.init("other", storage);
    EXPECT_FALSE(storage.hasProperty("other"));
    p.addGameStatistic("A");
    EXPECT_EQ(storage.read(KEY).get("A"), fw::Value(1));
}

TEST(GameStatisticsProcessor, CountsInTheLiveMapAndSavesEveryPosting) {
    {
        // The block ends the use of these references before the singletons are reset below.
        auto& storage = openStore();
        auto& p = fw::GameStatisticsProcessor::getInstance();
        p.init(KEY, storage);
        p.addGameStatistic("A");
        p.addGameStatistic("A");
        p.addGameStatistic("B");
        EXPECT_EQ(storage.read(KEY).get("A"), fw::Value(2));
        storage.save("unrelated", true);
        // The last posting before the process ends (a level completed, then
        // quit) is on the disk too.
        p.addGameStatistic("B");
    }
    // After this reset the counts can come only from what was saved. A was posted twice and B
    // twice, the second B after the last explicit save, so both must read 2.
    fw::resetSingletonsForTesting();
    auto& storage = openStore();
    auto& p = fw::GameStatisticsProcessor::getInstance();
    p.init(KEY, storage);
    EXPECT_EQ(p.gameStatistics()->at("A"), fw::Value(2));
    EXPECT_EQ(p.gameStatistics()->at("B"), fw::Value(2));
}

TEST(GameStatisticsProcessor, ACountThatIsNotAWholeNumberCountsAsNone) {
    struct Case {
        fw::Value stored;
        double after;
    };
    // A stored 41 goes on to 42. Texts, negatives, fractions, booleans and numbers beyond the
    // 32-bit range count as 0, so one posting makes them 1; even the text "7" is not read as a
    // number. 2147483647, the largest 32-bit count, stays where it is instead of wrapping round to
    // a negative one.
    const Case cases[] = {{41, 42},  {"nan", 1}, {"7", 1},  {-3, 1}, {2.5, 1},
                          {true, 1}, {1e300, 1}, {2147483647, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toText());
        // Later inits are ignored, so each case needs a new processor to take up its own stored
        // value.
        fw::resetSingletonsForTesting();
        auto& storage = openStore();
        // Stored before init, since that is when the processor takes up the map.
        storage.save(KEY, fw::Value::map({{"A", c.stored}}));
        auto& p = fw::GameStatisticsProcessor::getInstance();
        p.init(KEY, storage);
        p.addGameStatistic("A");
        EXPECT_EQ(storage.read(KEY).get("A"), fw::Value(c.after));
    }
}

TEST(GameStatisticsProcessor, ADamagedStoredValueStartsTheCountsAfresh) {
    auto& storage = openStore();
    storage.save(KEY, "not a map");
    auto& p = fw::GameStatisticsProcessor::getInstance();
    p.init(KEY, storage);
    p.addGameStatistic("A");
    EXPECT_EQ(storage.read(KEY).get("A"), fw::Value(1));
}

TEST(GameStatisticsProcessor, HandlersHearEveryPostingInRegistrationOrderFromASnapshot) {
    auto& storage = openStore();
    auto& p = fw::GameStatisticsProcessor::getInstance();
    p.init(KEY, storage);
    std::vector<std::string> order;
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    auto late = std::make_shared<Recorder>();
    // Removal takes a reference to the handler, and the test gives up its own shared pointer
    // below, so the address is kept here.
    Recorder* secondHandler = second.get();
    // Runs while the first posting is being delivered. The second handler is removed but still
    // hears that posting, and the late one is added but does not, because the list was copied
    // before the first call.
    first->onHandle = [&] {
        order.push_back("first");
        // Both take effect from the next posting only.
        p.removeGameStatisticHandler(*secondHandler);
        p.registerGameStatisticHandler(late);
    };
    second->onHandle = [&] { order.push_back("second"); };
    p.registerGameStatisticHandler(first);
    p.registerGameStatisticHandler(second);
    second.reset();  // the processor keeps what it calls alive

    p.addGameStatistic("WATCHED");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(late->calls.empty());

    // Cleared so that the next postings do not register the late handler again, which could make
    // it hear them twice.
    first->onHandle = nullptr;
    p.addGameStatistic("WATCHED");
    p.addGameStatistic("OTHER");
    // Handlers get the running count of the posted name, not a step of one: WATCHED arrives as 1
    // and then 2, while OTHER starts at 1 on its own.
    EXPECT_EQ(first->calls, (std::vector<std::pair<std::string, int>>{{"WATCHED", 1}, {"WATCHED", 2}, {"OTHER", 1}}));
    EXPECT_EQ(late->calls, (std::vector<std::pair<std::string, int>>{{"WATCHED", 2}, {"OTHER", 1}}));
}

TEST(DefaultSlotsGameStatistics, Names) {
    fw::DefaultSlotsGameStatistics s;
    EXPECT_EQ(s.fourInARow(), "FOUR_IN_A_ROW");
    EXPECT_EQ(s.fiveInARow(), "FIVE_IN_A_ROW");
    EXPECT_EQ(s.newGameStarted(), "NEW_GAME_STARTED");
    EXPECT_EQ(s.numberOfSpins(), "NUMBER_OF_SPINS");
    EXPECT_EQ(s.gameInitialized(), "GAME_INITIALIZED");
    EXPECT_STREQ(fw::DefaultSlotsGameStatistics::LEVEL_UP, "LEVEL_UP");
}
