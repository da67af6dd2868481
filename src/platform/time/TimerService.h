#pragma once
// Repeating timers whose ticks are delivered on the event loop, never from
// another thread. Game code uses the RAII platform::Timer; this is what sits
// behind it (the loop's TimerQueue, or a VirtualClock in tests).
//
// A started timer ticks every `delay` milliseconds; each start begins a fresh
// interval, so the part of an interval that had run before a stop is not
// carried over. Starting a running timer changes nothing.

#include <cstdint>
#include <functional>

namespace platform {

class TimerService {
public:
    using TimerId = std::uint64_t;

    virtual ~TimerService() = default;

    // The time base the timers run on, in milliseconds (monotonic; its zero is
    // arbitrary).
    virtual double monotonicMs() const = 0;

    // A stopped timer. The delay must be positive and finite
    // (std::invalid_argument otherwise).
    virtual TimerId createTimer(double delayMs, std::function<void()> onTick) = 0;
    // Unknown ids are ignored by every call below, so a handle may outlive
    // a destroyed timer harmlessly.
    virtual void destroyTimer(TimerId id) = 0;
    virtual void startTimer(TimerId id) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // Stops the timer and sets its tick count back to 0.
    virtual void resetTimer(TimerId id) = 0;
    // Takes effect from the next interval on.
    virtual void setTimerDelay(TimerId id, double delayMs) = 0;
    virtual bool isTimerRunning(TimerId id) const = 0;
    // Ticks since creation or the last reset.
    virtual int timerCount(TimerId id) const = 0;
    virtual double timerDelay(TimerId id) const = 0;
};

}  // namespace platform
