/*
 * Checks that the achievement publisher is one shared object that passes calls on to a single
 * registered handler and quietly does nothing while there is none. Handlers are registered by
 * reference and live on the test's stack, so the test that registers them leaves the publisher
 * without one before it ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/achievements/AchievementPublisher.h"

namespace {

// Logs both kinds of call into one list, so a single comparison checks their order as well as
// their names.
struct Handler : fw::AchievementHandler {
    std::vector<std::string> calls;
    void publish(const std::string& name) override { calls.push_back("publish " + name); }
    void displayAchievements() override { calls.push_back("display"); }
};

}  // namespace

TEST(AchievementPublisher, SingletonUnsupportedAtFirstAndWithoutHandlerDoesNothing) {
    auto& p = fw::AchievementPublisher::getInstance();
    EXPECT_FALSE(p.isSupported());
    p.setIsSupported(true);
    EXPECT_TRUE(fw::AchievementPublisher::getInstance().isSupported());
    EXPECT_FALSE(p.hasAchievementsHandler());
    // Support is switched on by now but no handler is registered, so both calls just have to
    // return without throwing.
    p.publish("A");
    p.displayAchievements();
    EXPECT_THROW(fw::AchievementPublisher direct, std::logic_error);
}

TEST(AchievementPublisher, ASecondHandlerReplacesTheFirst) {
    auto& p = fw::AchievementPublisher::getInstance();
    Handler first, second;
    p.addAchievementsHandler(first);
    p.publish("A");
    p.addAchievementsHandler(second);
    p.publish("B");
    p.displayAchievements();
    EXPECT_EQ(first.calls, std::vector<std::string>{"publish A"});
    EXPECT_EQ(second.calls, (std::vector<std::string>{"publish B", "display"}));

    // Taking off a handler that is no longer the registered one changes nothing.
    p.removeAchievementsHandler(first);
    EXPECT_TRUE(p.hasAchievementsHandler());
    p.removeAchievementsHandler(second);
    EXPECT_FALSE(p.hasAchievementsHandler());
}
