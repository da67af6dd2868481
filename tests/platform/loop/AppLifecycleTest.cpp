/*
 * Checks how the lifecycle object reports activation, resizing and orientation to its listeners.
 * The handlers append to a log that is compared whole at the end, so both order and count matter.
 * The object is a singleton shared by the tests, so each one leaves it active again for the next.
 */
#include "platform/loop/AppLifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::AppLifecycle;

TEST(AppLifecycleTest, NotifiesChangesOnceAndStopsWhenSubscriptionsEnd) {
    AppLifecycle& life = AppLifecycle::getInstance();
    std::vector<std::string> log;
    {
        auto a = life.onActivate([&] { log.push_back("activate"); });
        auto d = life.onDeactivate([&] { log.push_back("deactivate"); });
        auto r = life.onResize([&](int w, int h) { log.push_back(std::to_string(w) + "x" + std::to_string(h)); });
        auto p = life.onPortrait([&](bool portrait) { log.push_back(portrait ? "portrait" : "landscape"); });
        life.setActive(false);
        life.setActive(false);  // focus lost, then minimised: one deactivation
        life.setActive(true);
        life.resized(800, 600);
        life.setPortrait(true);
        life.setPortrait(true);  // a drag through portrait sizes: one change
        EXPECT_TRUE(life.portrait());
        life.setPortrait(false);
        EXPECT_TRUE(life.active());
    }
    // The subscriptions ended with the block above, so these four changes must add nothing to the
    // log.
    life.setActive(false);
    life.setActive(true);
    life.setPortrait(true);
    life.setPortrait(false);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "800x600", "portrait", "landscape"}));
}

TEST(AppLifecycleTest, ListenersMayRemoveThemselvesAndAddOthersWhileNotified) {
    AppLifecycle& life = AppLifecycle::getInstance();
    std::vector<std::string> log;
    platform::Subscription activate;
    auto deactivate = life.onDeactivate([&] {
        log.push_back("deactivate");
        activate = life.onActivate([&] {
            log.push_back("activate");
            // The handler ends its own subscription while it runs. The second "activate" in the
            // log comes from the new subscription made by the second deactivation.
            activate.cancel();
        });
    });
    // Must still be called in the round in which the first listener subscribes to something else.
    auto later = life.onDeactivate([&] { log.push_back("second listener"); });
    life.setActive(false);
    life.setActive(true);
    life.setActive(false);
    life.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "second listener", "activate", "deactivate",
                                             "second listener", "activate"}));
}

}  // namespace
