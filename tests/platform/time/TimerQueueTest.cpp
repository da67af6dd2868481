/*
 * Drives a timer queue by hand. The queue reads the time through a lambda over a local variable,
 * so a test moves `now`, calls fireDue and compares the next deadline with the one worked out by
 * hand. The last test turns to the real clock, random source and system queue, where only ranges
 * and identity can be checked.
 */
#include "platform/time/TimerQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/SystemClock.h"
#include "platform/time/SystemRandom.h"
#include "platform/time/TimeSources.h"

namespace {

TEST(TimerQueueTest, ALateLoopGetsOneTickNotABurst) {
    double now = 0;
    platform::TimerQueue queue([&] { return now; });
    std::vector<double> ticks;
    auto id = queue.createTimer(100, [&] { ticks.push_back(now); });
    queue.startTimer(id);
    EXPECT_EQ(queue.nextDeadline(), 100);

    now = 105;  // a little late: the cadence is kept
    EXPECT_EQ(queue.fireDue(now), 1);
    // 100 + 100, not 105 + 100: after a small delay the next deadline counts from the one that was
    // due.
    EXPECT_EQ(queue.nextDeadline(), 200);

    now = 950;  // blocked for a long time: one tick, then a fresh cadence
    EXPECT_EQ(queue.fireDue(now), 1);
    // Counted from the late tick, 950 + 100. Keeping the old cadence would give 300, already
    // overdue.
    EXPECT_EQ(queue.nextDeadline(), 1050);
    EXPECT_EQ(queue.timerCount(id), 2);

    queue.stopTimer(id);
    EXPECT_FALSE(queue.nextDeadline());
    queue.destroyTimer(id);
    queue.startTimer(id);  // unknown ids are ignored
    EXPECT_FALSE(queue.isTimerRunning(id));
}

TEST(TimerQueueTest, NewDelayAppliesFromTheNextInterval) {
    double now = 0;
    platform::TimerQueue queue([&] { return now; });
    auto id = queue.createTimer(100, [] {});
    queue.startTimer(id);
    // The deadline already set stays at 100; the 40 ms count from the tick there, which gives 140.
    queue.setTimerDelay(id, 40);
    EXPECT_EQ(queue.nextDeadline(), 100);
    now = 100;
    queue.fireDue(now);
    EXPECT_EQ(queue.nextDeadline(), 140);
    EXPECT_THROW(queue.setTimerDelay(id, 0), std::invalid_argument);
}

TEST(SystemTimeTest, RealSourcesAreSane) {
    platform::SystemClock clock;
    EXPECT_GT(clock.nowMs(), 1'600'000'000'000);
    EXPECT_GE(clock.localWeekday(), 0);
    EXPECT_LE(clock.localWeekday(), 6);
    platform::SystemRandom random(42);
    for (int i = 0; i < 1000; ++i) {
        double x = random.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Compares addresses, so it fails if a scope has left other timers installed.
    EXPECT_EQ(&platform::TimeSources::getInstance().timers(), platform::TimeSources::systemTimerQueue().get());
}

}  // namespace
