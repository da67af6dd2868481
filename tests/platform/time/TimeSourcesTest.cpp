#include "platform/time/TimeSources.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/time/SystemRandom.h"
#include "platform/time/VirtualClock.h"

namespace {

using platform::TimeSources;

// A scope that left a test's source installed would run every later test on
// it, so the seams must put back exactly what they found, however nested.
TEST(TimeSources, ScopesReplaceOnlyWhatTheyAreGivenAndPutBackWhatTheyFound) {
    const TimeSources& sources = TimeSources::getInstance();
    const platform::Clock* systemClock = &sources.clock();
    const platform::TimerService* systemTimers = &sources.timers();
    const platform::RandomSource* systemRandom = &sources.random();

    auto clock = std::make_shared<platform::VirtualClock>();
    auto seeded = std::make_shared<platform::SystemRandom>(7);
    {
        platform::ScopedTimeSources all(clock);
        EXPECT_EQ(&sources.clock(), clock.get());
        EXPECT_EQ(&sources.timers(), clock.get());
        EXPECT_EQ(sources.sharedTimers().get(), clock.get());
        EXPECT_EQ(&sources.random(), clock.get());
        {
            platform::ScopedTimeSources randomOnly(nullptr, nullptr, seeded);
            EXPECT_EQ(&sources.clock(), clock.get());
            EXPECT_EQ(&sources.timers(), clock.get());
            EXPECT_EQ(&sources.random(), seeded.get());
        }
        EXPECT_EQ(&sources.random(), clock.get());
    }
    EXPECT_EQ(&sources.clock(), systemClock);
    EXPECT_EQ(&sources.timers(), systemTimers);
    EXPECT_EQ(&sources.random(), systemRandom);
}

}  // namespace
