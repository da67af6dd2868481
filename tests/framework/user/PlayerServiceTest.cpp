/*
 * Drives XP and level progress through the player service and records what it tells registered
 * level bar displays. XP for an action comes from a registered table; when the sum reaches the
 * current level's maximum, the level rises by one, and the displays are told in the order they
 * were added. XP and level live in the store as text, so a test can seed them there after init.
 * The service is a singleton, and the fixture initializes the level service before handing it
 * over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/game/logic/DefaultGameLevelRewards.h"
#include "framework/user/model/PlayerService.h"
#include "support/CapturedLog.h"
#include "support/OpenStore.h"
#include "support/FailsWith.h"

namespace {

using fw::BigDecimal;

// Every level spans 100 XP: level L runs from 100 L to 100 (L + 1).
struct HundredPerLevel : fw::LevelAndXPVariation {
    // "big" alone can skip past a whole level; any other name gives 40.
    BigDecimal xpAmountByAction(const std::string& action) const override {
        return BigDecimal(action == "big" ? "250" : "40");
    }
    BigDecimal getMinimumXPByLevel(const BigDecimal& level) const override { return level.multiply(BigDecimal(100)); }
    BigDecimal getMaximumXPByLevel(const BigDecimal& level) const override {
        return level.add(BigDecimal::ONE).multiply(BigDecimal(100));
    }
};

struct Player {
    std::shared_ptr<fw::Storage> storage = test::openStore();
    fw::PlayerService& service = fw::PlayerService::getInstance();
    std::vector<std::string> told;

    Player() {
        auto& levels = fw::GameLevelService::getInstance();
        levels.init(std::make_shared<fw::GameLevelStorage>(storage), std::make_shared<fw::DefaultGameLevelRewards>());
        service.init(levels, std::make_shared<fw::LevelStore>(storage), storage);
    }

    fw::LevelBarDisplayHandlerMethods display(const std::string& name, bool rewards = true) {
        // Makes one recording callback per value. The name is copied because the callbacks outlive
        // this call, and they write through this, so the Player must still exist when they run.
        auto setter = [this, name](const char* what) {
            return [this, name, what](const BigDecimal& v) { told.push_back(name + " " + what + "=" + v.toString()); };
        };
        fw::LevelBarDisplayHandlerMethods d{name, setter("level"), setter("xp"), setter("min"), setter("max"), nullptr};
        if (rewards) {
            d.rewardPlayerForLevelingUpHandlerMethod = [this, name](const std::optional<BigDecimal>& coins) {
                told.push_back(name + " reward=" + (coins ? coins->toString() : "none"));
            };
        }
        return d;
    }
};

}  // namespace

TEST(PlayerService, FreshInstallAndSingleton) {
    Player p;
    EXPECT_TRUE(p.service.initialized());
    EXPECT_EQ(p.service.XP().toString(), "0");
    EXPECT_EQ(p.service.level().toString(), "0");
    EXPECT_TRUE(test::failsWith<std::logic_error>([&] { fw::PlayerService direct; },
        "Error: Instantiation failed: Use PlayerService.getInstance() instead of new."));
}

TEST(PlayerService, IncreaseXPNeedsAnXPTable) {
    Player p;
    EXPECT_THROW(p.service.increaseXP("small"), std::logic_error);
    EXPECT_EQ(p.service.XP().toString(), "0");
}

TEST(PlayerService, ReachingTheMaximumExactlyRaisesTheLevelByOneAtMost) {
    Player p;
    p.service.registerXpListener(std::make_shared<HundredPerLevel>());
    // 40 * 2.5 keeps one decimal place, hence 100.0 in the store.
    p.service.increaseXP("small", 2.5);  // 100: the maximum of level 0 exactly
    EXPECT_EQ(p.service.XP().toString(), "100.0");
    EXPECT_EQ(p.service.level().toString(), "1");
    EXPECT_EQ(p.storage->read("XP").asText(), "100.0");
    EXPECT_EQ(p.storage->read("level").asText(), "1");

    // 350 lies in the range of level 3, but one call raises the level from 1 to 2 only; the next
    // call, at 390, passes the 300 that ends level 2 and gives 3.
    p.service.increaseXP("big").increaseXP("small");  // 350 then 390: one level per call
    EXPECT_EQ(p.service.XP().toString(), "390.0");
    EXPECT_EQ(p.service.level().toString(), "3");
}

TEST(PlayerService, DisplaysAreToldInOrderAndRewardedOnANewLevel) {
    Player p;
    p.service.registerXpListener(std::make_shared<HundredPerLevel>());
    // Adding a display tells it the current state at once, so the record has to be cleared before
    // later calls are checked.
    p.service.addLevelBarDisplayUpdateListener(p.display("bar"));
    p.service.addLevelBarDisplayUpdateListener(p.display("plain", false));
    EXPECT_EQ(p.told, (std::vector<std::string>{"bar level=0", "bar min=0", "bar max=100", "bar xp=0", "plain level=0",
                                                "plain min=0", "plain max=100", "plain xp=0"}));
    p.told.clear();
    // 250 passes the maximum of 100, and the reward goes out before the new level and limits. XP
    // of 250 then stands above the new maximum of 200, since the level rose only once.
    p.service.increaseXP("big");
    EXPECT_EQ(p.told,
              (std::vector<std::string>{"bar reward=100", "bar level=1", "bar min=100", "bar max=200", "bar xp=250",
                                        "plain level=1", "plain min=100", "plain max=200", "plain xp=250"}));
}

TEST(PlayerService, ALevelWithoutACoinsRowRewardsNone) {
    Player p;
    p.service.registerXpListener(std::make_shared<HundredPerLevel>());
    // Level 50 runs from 5000 to 5100, so 5090 + 40 = 5130 reaches level 51, for which the rewards
    // give no coins.
    p.storage->save("level", "50");
    p.storage->save("XP", "5090");
    p.service.addLevelBarDisplayUpdateListener(p.display("bar"));
    p.told.clear();
    p.service.increaseXP("small");
    EXPECT_EQ(p.told.front(), "bar reward=none");
    EXPECT_EQ(p.service.level().toString(), "51");
}

TEST(PlayerService, WithoutAnXPTableADisplayIsToldLevelAndXPOnly) {
    Player p;
    // The limits come from the table, so without one there is no min or max to tell.
    p.service.addLevelBarDisplayUpdateListener(p.display("bar"));
    EXPECT_EQ(p.told, (std::vector<std::string>{"bar level=0", "bar xp=0"}));
}

TEST(PlayerService, RemovingADisplayTakesTheLastOfThatNameAndTracesTheList) {
    Player p;
    p.service.addLevelBarDisplayUpdateListener(p.display("a"));
    p.service.addLevelBarDisplayUpdateListener(p.display("b"));
    p.service.addLevelBarDisplayUpdateListener(p.display("a", false));
    // Each removal logs the list before and after, so a name that is not found logs the same list
    // twice.
    test::CapturedLog log;
    p.service.removeLevelBarDisplayUpdateListener("nobody");
    const std::string all =
        "LevelBarDisplayHandlerMethods{_listenerName=a},LevelBarDisplayHandlerMethods{_listenerName=b},"
        "LevelBarDisplayHandlerMethods{_listenerName=a}";
    EXPECT_EQ(log.take(), (std::vector<std::string>{all, all}));
    p.service.removeLevelBarDisplayUpdateListener("a");
    EXPECT_EQ(log.take()[1],
              "LevelBarDisplayHandlerMethods{_listenerName=a},LevelBarDisplayHandlerMethods{_listenerName=b}");

    // The one left under "a" is the first, which takes rewards.
    p.service.registerXpListener(std::make_shared<HundredPerLevel>());
    p.told.clear();
    p.service.increaseXP("big");
    EXPECT_EQ(p.told.front(), "a reward=100");
}

TEST(PlayerService, PlayerPropertiesAndGameStars) {
    Player p;
    EXPECT_FALSE(p.storage->hasProperty("stars_NORMAL"));
    // Loading a missing property also writes it, as the text 0.
    EXPECT_EQ(p.service.loadPlayerProperty("stars_NORMAL"), "0");
    EXPECT_EQ(p.storage->read("stars_NORMAL").asText(), "0");
    // Increasing turns the stored text into a number; loading still answers text, such as 4.5
    // after 3 + 1.5.
    p.service.increaseGameStars("stars_NORMAL", 3);
    EXPECT_EQ(p.service.readGameStars("stars_NORMAL"), 3);
    EXPECT_TRUE(p.storage->read("stars_NORMAL").isNumber());
    p.service.increaseGameStars("stars_NORMAL", 1.5);
    EXPECT_EQ(p.service.loadPlayerProperty("stars_NORMAL"), "4.5");
    p.service.savePlayerProperty("name", "Lin");
    EXPECT_EQ(p.service.loadPlayerProperty("name"), "Lin");
}
