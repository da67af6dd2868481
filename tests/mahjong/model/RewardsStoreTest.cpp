/*
 * Checks that each mode's records are kept as one map under a key made from the mode's name, and
 * that reading gives a usable map even when the entry is missing or damaged or the name is no
 * mode.
 */
#include <gtest/gtest.h>

#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/model/store/RewardsStore.h"

namespace {

struct Store {
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    mj::RewardsStore rewards{storage};
    Store() { storage.init("mahjong"); }
};

}  // namespace

TEST(RewardsStore, KeepsOneMapPerModeUnderItsKey) {
    Store s;
    s.rewards.save("RACE", fw::Value::map({{"3", 120}}));
    EXPECT_EQ(s.storage.read("RACE_GAMES_RESULT"), fw::Value::map({{"3", 120}}));
    EXPECT_EQ(s.rewards.read("RACE"), fw::Value::map({{"3", 120}}));
    // A mode without an entry reads as an empty map, and reading it leaves no key behind.
    EXPECT_EQ(s.rewards.read("NORMAL"), fw::Value::map());
    EXPECT_FALSE(s.storage.hasProperty("NORMAL_GAMES_RESULT"));
}

TEST(RewardsStore, ReadGivesTheLiveMap) {
    Store s;
    s.rewards.save("MEMORY", fw::Value::map());
    // The insertion goes into the stored map itself, so it shows in the store without another
    // save.
    s.rewards.read("MEMORY").asMap()->insert_or_assign("7", 99);
    EXPECT_EQ(s.storage.read("MEMORY_GAMES_RESULT").get("7"), fw::Value(99));
}

TEST(RewardsStore, NamesThatAreNoModeStoreNothing) {
    Store s;
    s.rewards.save("ZEN", fw::Value::map({{"1", 5}}));
    EXPECT_FALSE(s.storage.hasProperty("ZEN"));
    EXPECT_FALSE(s.storage.hasProperty("ZEN_GAMES_RESULT"));
    auto fresh = s.rewards.read("ZEN");
    ASSERT_TRUE(fresh.isMap());
    EXPECT_TRUE(fresh.asMap()->empty());
    // A fresh map each time, never shared with a store key.
    fresh.asMap()->insert_or_assign("1", 5);
    EXPECT_TRUE(s.rewards.read("ZEN").asMap()->empty());
}

TEST(RewardsStore, ADamagedEntryReadsAsNoRecords) {
    Store s;
    // Text where a map belongs must not reach callers, which insert through asMap().
    s.storage.save("CHASE_GAMES_RESULT", "garbage");
    EXPECT_EQ(s.rewards.read("CHASE"), fw::Value::map());
}
