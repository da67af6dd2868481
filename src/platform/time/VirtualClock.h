#pragma once
// Time that passes only when told: the clock, timers and random source of
// tests and headless runs. advance() moves time forward and fires every timer
// tick it passes, in time order, each at its own instant (a tick at 1000 ms
// sees monotonicMs() == 1000 even inside advance(5000)).
//
// The wall clock starts at a fixed instant (2024-01-01 00:00 UTC, a Monday)
// unless told otherwise; the local weekday comes from the wall clock and a
// settable offset from UTC, so it never depends on the machine's time zone.
// Random numbers come from a fixed-seed generator, after any queued values.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/RandomSource.h"
#include "platform/time/TimerQueue.h"
#include "platform/time/TimerService.h"

namespace platform {

class VirtualClock final : public Clock, public TimerService, public RandomSource {
public:
    static constexpr std::int64_t DEFAULT_START_MS = 1'704'067'200'000;  // 2024-01-01T00:00Z

    explicit VirtualClock(std::int64_t wallClockMs = DEFAULT_START_MS);

    // Moves time forward by `ms` (>= 0), firing every tick on the way.
    void advance(double ms);
    // Moves to the earliest deadline at or before `untilMs` (monotonic) and
    // fires the ticks due then; false, without moving, when there is none.
    // Lets a loop do work between the instants of an advance.
    bool step(double untilMs);
    std::optional<double> nextDeadline() const { return _queue.nextDeadline(); }

    // Clock
    std::int64_t nowMs() const override;
    int localWeekday() const override;
    void setWallClock(std::int64_t ms);
    void setUtcOffsetMinutes(int minutes) { _utcOffsetMinutes = minutes; }

    // RandomSource
    double next() override;
    void seed(std::uint64_t seed) { _engine.seed(seed); }
    // Values handed out first, in order; each must lie in [0, 1).
    void queueRandom(const std::vector<double>& values);

    // TimerService
    double monotonicMs() const override { return _elapsed; }
    TimerId createTimer(double delayMs, std::function<void()> onTick) override;
    void destroyTimer(TimerId id) override { _queue.destroyTimer(id); }
    void startTimer(TimerId id) override { _queue.startTimer(id); }
    void stopTimer(TimerId id) override { _queue.stopTimer(id); }
    void resetTimer(TimerId id) override { _queue.resetTimer(id); }
    void setTimerDelay(TimerId id, double delayMs) override { _queue.setTimerDelay(id, delayMs); }
    bool isTimerRunning(TimerId id) const override { return _queue.isTimerRunning(id); }
    int timerCount(TimerId id) const override { return _queue.timerCount(id); }
    double timerDelay(TimerId id) const override { return _queue.timerDelay(id); }

private:
    double _elapsed = 0;
    std::int64_t _wallAtZero;
    int _utcOffsetMinutes = 0;
    TimerQueue _queue;
    std::mt19937_64 _engine{1};
    std::deque<double> _queued;
};

}  // namespace platform
