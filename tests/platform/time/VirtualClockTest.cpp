/*
 * Checks timers, wall clock, weekday and random values on virtual time that the tests move with
 * advance. The fixture installs one clock as the process's time sources, so a Timer made without
 * naming a service runs on it, and recorded callbacks log the instant at which they ran. The plain
 * tests at the end make clocks of their own.
 */
#include "platform/time/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/TimeSources.h"
#include "platform/time/Timer.h"

using platform::Timer;
using platform::VirtualClock;

namespace {

struct VirtualTime : ::testing::Test {
    // Declared before `installed`, which is initialised from it; the scope is also destroyed
    // first, while the fixture still holds the clock.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    platform::ScopedTimeSources installed{clock};
    std::vector<std::string> log;

    // Reads the clock inside the tick, so the log shows the tick's own instant and not the end of
    // the advance. The callback keeps `this`, so it must not run after the fixture is gone.
    auto record(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(int(clock->monotonicMs()))); };
    }
};

TEST_F(VirtualTime, TimersFireInTimeOrderEachAtItsOwnInstant) {
    Timer second(1000, record("second"));
    Timer third(300, record("third"));
    second.start();
    third.start();

    clock->advance(999);
    EXPECT_EQ(log, (std::vector<std::string>{"third@300", "third@600", "third@900"}));
    // 999 + 1101 = 2100, and a tick due exactly at the end still fires: "third@2100".
    clock->advance(1101);
    EXPECT_EQ(log, (std::vector<std::string>{"third@300", "third@600", "third@900", "second@1000",
                                             "third@1200", "third@1500", "third@1800", "second@2000",
                                             "third@2100"}));
    EXPECT_EQ(second.currentCount(), 2);
    EXPECT_EQ(clock->monotonicMs(), 2100);
}

TEST_F(VirtualTime, TicksAtTheSameInstantFireInTheOrderTheyWereScheduled) {
    Timer a(500, record("a"));
    Timer b(250, record("b"));
    b.start();
    a.start();
    clock->advance(500);
    // At 500 both are due. a's tick was scheduled at 0, b's second one only when b fired at 250,
    // so a goes first although b was started first.
    EXPECT_EQ(log, (std::vector<std::string>{"b@250", "a@500", "b@500"}));
}

TEST_F(VirtualTime, EachStartBeginsAFreshInterval) {
    Timer t(1000, record("t"));
    t.start();
    clock->advance(700);
    t.stop();
    clock->advance(5000);
    EXPECT_TRUE(log.empty());
    t.start();  // at 5700: the 700 ms already run are not carried over
    t.start();  // starting a running timer changes nothing
    clock->advance(999);
    EXPECT_TRUE(log.empty());
    clock->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"t@6700"}));
}

TEST_F(VirtualTime, TicksMayStopOrDestroyTheirOwnTimerAndStartOthers) {
    std::unique_ptr<Timer> once;
    Timer later(100, record("later"));
    // The callback destroys the timer that is running it and then still uses its captures, so the
    // callback must outlive that timer until it returns.
    once = std::make_unique<Timer>(50, [&] {
        log.push_back("once");
        once.reset();
        later.start();
    });
    once->start();
    clock->advance(1000);
    EXPECT_EQ(log.front(), "once");
    EXPECT_EQ(log.at(1), "later@150");
    // "once" fires at 50 and starts `later`, which ticks at 150, 250 and so on to 950: nine ticks
    // and the one before them.
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(VirtualTime, ResetStopsAndClearsTheCount) {
    Timer t(10, [] {});
    t.start();
    clock->advance(35);
    // Ticks at 10, 20 and 30; the 5 ms left over do not count.
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 0);
}

TEST(VirtualClockTest, RejectsBadDelaysAndBackwardTime) {
    VirtualClock clock;
    EXPECT_THROW(clock.createTimer(0, [] {}), std::invalid_argument);
    EXPECT_THROW(clock.createTimer(-5, [] {}), std::invalid_argument);
    EXPECT_THROW(clock.advance(-1), std::invalid_argument);
}

TEST(VirtualClockTest, TimerWithoutItsServiceDoesNothing) {
    auto clock = std::make_shared<VirtualClock>();
    Timer t(clock, 10, [] { FAIL(); });
    t.start();
    // Gives up the test's only pointer to the clock while the timer is running. The timer must not
    // keep its service alive, and must accept calls without one.
    clock.reset();
    EXPECT_FALSE(t.running());
    t.start();
    t.stop();
}

TEST(VirtualClockTest, WallClockAndWeekdayFollowVirtualTime) {
    VirtualClock clock;  // 2024-01-01 00:00 UTC, a Monday
    EXPECT_EQ(clock.nowMs(), VirtualClock::DEFAULT_START_MS);
    EXPECT_EQ(clock.localWeekday(), 1);
    clock.advance(6 * 86'400'000.0);
    EXPECT_EQ(clock.localWeekday(), 0);  // Sunday
    EXPECT_EQ(clock.nowMs(), VirtualClock::DEFAULT_START_MS + 6 * 86'400'000LL);

    clock.setUtcOffsetMinutes(-60);  // an hour west of UTC it is still Saturday
    EXPECT_EQ(clock.localWeekday(), 6);

    clock.setWallClock(0);  // 1970-01-01, a Thursday
    clock.setUtcOffsetMinutes(0);
    EXPECT_EQ(clock.localWeekday(), 4);
    clock.setWallClock(-1);
    // One millisecond before the epoch is still Wednesday; a day count rounded towards zero would
    // say Thursday.
    EXPECT_EQ(clock.localWeekday(), 3);
}

TEST(VirtualClockTest, RandomGivesQueuedValuesThenAReproducibleStream) {
    VirtualClock a, b;
    a.queueRandom({0.5, 0.0});
    EXPECT_EQ(a.next(), 0.5);
    EXPECT_EQ(a.next(), 0.0);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        // Queued values use up nothing of the generated stream: a's first value after them equals
        // b's very first.
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Values must be below 1, as the generated ones are.
    EXPECT_THROW(a.queueRandom({1.0}), std::invalid_argument);
}

}  // namespace
