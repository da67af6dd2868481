/*
 * Tests how the player's level is stored and how the level service combines it with the reward
 * tables. Raising the level saves it, reports whether a popup is due and names an unlocked
 * feature; the later queries then answer from the stored level. The fixture binds the service,
 * which is a singleton, to an emptied store and must be created before the service is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/game/logic/DefaultGameLevelRewards.h"
#include "framework/game/logic/GameLevelService.h"
#include "support/OpenStore.h"
#include "support/FailsWith.h"

namespace {

constexpr const char* KEY = "mahjong_levels_storage_reference";

struct Levels {
    std::shared_ptr<fw::Storage> storage = test::openStore();
    std::shared_ptr<fw::GameLevelStorage> levelStorage = std::make_shared<fw::GameLevelStorage>(storage);
    // Since the service is one shared object, each new fixture has to call init() to point it at
    // its own level storage and start from level 0.
    fw::GameLevelService& service = fw::GameLevelService::getInstance();
    Levels() {
        storage->reset();  // cases of one test share the store
        levelStorage->init(KEY);
        service.init(levelStorage, std::make_shared<fw::DefaultGameLevelRewards>());
    }
};

}  // namespace

TEST(GameLevelStorage, FirstKeyWinsAndOnlyTextCounts) {
    auto storage = test::openStore();
    fw::GameLevelStorage s(storage);
    EXPECT_TRUE(test::failsWith<std::logic_error>([&] { s.readLevel(); }, "Set the storage reference first."));
    s.init(KEY);
    // This second key is ignored: the value saved below is found under KEY.
    s.init("other");
    EXPECT_EQ(s.readLevel(), 0);
    s.saveLevel(12.5);
    // The level is kept as text, so a fraction such as 12.5 survives as "12.5".
    EXPECT_EQ(storage->read(KEY), fw::Value("12.5"));
    EXPECT_EQ(s.readLevel(), 12.5);
    // A number under the key is not text, so the level reads as 0 rather than 7.
    storage->save(KEY, 7);
    EXPECT_EQ(s.readLevel(), 0);
}

TEST(GameLevelService, IncreaseGameLevel) {
    struct Case {
        double level;
        bool popup;
        std::optional<std::string> feature;
    };
    // When a level unlocks two features, the later row is reported: level 1 has NUDGE and JOKER
    // and yields JOKER, level 2 has HOLD and XP_DIAMOND and yields XP_DIAMOND. Level 4 shows that
    // a popup can be due without any feature to name.
    for (const Case& c : {Case{1, true, "JOKER"}, Case{2, true, "XP_DIAMOND"}, Case{4, true, std::nullopt},
                          Case{12, true, "PROGRESSIVE_JACKPOTS"}, Case{13, false, std::nullopt}}) {
        SCOPED_TRACE(c.level);
        // A fresh fixture for each case, so that no case sees the level saved by the one before.
        Levels l;
        auto result = l.service.increaseGameLevel(c.level);
        EXPECT_EQ(result.currentLevel, c.level);
        EXPECT_EQ(result.shouldOpenPopup, c.popup);
        EXPECT_EQ(result.unlockedFeatureId, c.feature);
        EXPECT_EQ(l.service.currentLevel(), c.level);
    }
    Levels l;
    // Saves 3 first, so that the following call with 0 has something it could wrongly overwrite.
    l.service.increaseGameLevel(3);
    auto zero = l.service.increaseGameLevel(0);
    EXPECT_EQ(zero.currentLevel, 0);
    EXPECT_FALSE(zero.shouldOpenPopup);
    EXPECT_FALSE(zero.unlockedFeatureId);
    EXPECT_EQ(l.service.currentLevel(), 3) << "level 0 saves nothing";
}

TEST(GameLevelService, UnlockedByTheStoredLevel) {
    Levels l;
    EXPECT_EQ(l.service.currentLevel(), 0);
    EXPECT_FALSE(l.service.featureUnlocked("NUDGE"));
    // This bonus game has its row at level 0, so it is open from the start, while NUDGE needs
    // level 1.
    EXPECT_TRUE(l.service.bonusGameUnlocked("DOUBLE_OR_NOTHING"));
    EXPECT_EQ(l.service.getMaxBet()->toString(), "1");
    l.service.increaseGameLevel(1);
    EXPECT_TRUE(l.service.featureUnlocked("NUDGE"));
    EXPECT_FALSE(l.service.gameUnlocked("LANTERN_REELS"));
    l.service.increaseGameLevel(16);
    // Level 16 has no max bet row of its own; the one at level 15 applies and gives 1.5.
    EXPECT_EQ(l.service.getMaxBet()->toString(), "1.5");
    // LANTERN_REELS sits at level 14, which 16 has passed: unlocking needs the level reached, not
    // matched.
    EXPECT_TRUE(l.service.gameUnlocked("LANTERN_REELS"));
    l.service.increaseGameLevel(60);
    EXPECT_EQ(l.service.getMaxBet()->toString(), "1000");

    // Each list knows only its own names.
    for (auto call : {std::function<void()>([&] { l.service.featureUnlocked("LANTERN_REELS"); }),
                      std::function<void()>([&] { l.service.bonusGameUnlocked("NUDGE"); }),
                      std::function<void()>([&] { l.service.gameUnlocked("SIMON_BONUS_GAME"); })}) {
        // An unknown name is an error, not simply "locked", so a misspelt name cannot pass for a
        // locked feature.
        EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { call(); }, "Feature is not found."));
    }
}

TEST(GameLevelService, UnlockedFeaturesByCurrentLevelListByList) {
    Levels l;
    l.service.increaseGameLevel(5);
    std::vector<std::string> rewards;
    for (const auto* reward : l.service.unlockedFeaturesByCurrentLevel()) rewards.push_back(reward->toString());
    // Only rows at exactly level 5 appear, not those reached earlier. They are grouped by list,
    // with features first, then coins, multiplier and four-hourly bonus.
    EXPECT_EQ(rewards, (std::vector<std::string>{
                           "UnlockedFeatureReward{_name=FREE_SPIN,_level=5}",
                           "CoinsReward{_name=COINS_REWARD,_level=5}{_coins=500}",
                           "UnlockedDiamondXPReward{_name=NEW_DIAMOND_XP_MULTIPLIER,_level=5}{_multiplier=2}",
                           "UnlockedFourHourlyReward{_name=NEW_FOUR_HOURLY_BONUS,_level=5}{_bonus=200}",
                       }));
    l.service.increaseGameLevel(15);
    EXPECT_EQ(l.service.unlockedFeaturesByCurrentLevel().size(), 4u);  // max bet, coins, multiplier, four-hourly
}
