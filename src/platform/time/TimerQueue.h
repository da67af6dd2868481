#pragma once
// The timers of one event loop: a TimerService over a monotonic time function.
// The loop asks for the next deadline (to know how long it may sleep) and
// fires what is due; ticks run on the caller's thread, in deadline order, and
// timers due at the same instant fire in the order they were scheduled.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "platform/time/TimerService.h"

namespace platform {

class TimerQueue final : public TimerService {
public:
    using Now = std::function<double()>;
    explicit TimerQueue(Now now);

    double monotonicMs() const override { return _now(); }
    TimerId createTimer(double delayMs, std::function<void()> onTick) override;
    void destroyTimer(TimerId id) override;
    void startTimer(TimerId id) override;
    void stopTimer(TimerId id) override;
    void resetTimer(TimerId id) override;
    void setTimerDelay(TimerId id, double delayMs) override;
    bool isTimerRunning(TimerId id) const override;
    int timerCount(TimerId id) const override;
    double timerDelay(TimerId id) const override;

    // The earliest deadline of a running timer.
    std::optional<double> nextDeadline() const;
    // Fires every tick due at or before `now`. A timer that is late by more
    // than its delay (the loop was blocked) ticks once and then keeps its
    // cadence from `now`, rather than firing a burst of missed ticks.
    // Returns the number of ticks fired.
    int fireDue(double now);

private:
    struct Entry {
        double delay = 0;
        std::shared_ptr<std::function<void()>> onTick;  // shared: a tick may destroy its own timer
        bool running = false;
        double deadline = 0;
        std::uint64_t order = 0;
        int count = 0;
    };
    using Key = std::tuple<double, std::uint64_t, TimerId>;

    void schedule(TimerId id, Entry& entry, double deadline);
    void unschedule(TimerId id, Entry& entry);

    Now _now;
    TimerId _nextId = 1;
    std::uint64_t _nextOrder = 0;
    std::map<TimerId, Entry> _timers;
    std::set<Key> _due;
};

}  // namespace platform
