#pragma once
// A repeating timer owned by its user, ticking on the event loop:
//
//   platform::Timer _timer{1000, [this] { tick(); }};
//   _timer.start();
//
// It lives on the timer service that was current when it was made (see
// TimeSources.h) and stops with its owner. If that service goes away first
// (a test's VirtualClock), the timer simply never ticks again.

#include <functional>
#include <memory>

#include "platform/time/TimerService.h"

namespace platform {

class Timer {
public:
    Timer(double delayMs, std::function<void()> onTick);
    Timer(std::shared_ptr<TimerService> service, double delayMs, std::function<void()> onTick);
    ~Timer();
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Begins a fresh interval; a running timer is not affected.
    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    bool running() const;
    // Ticks since creation or the last reset.
    int currentCount() const;
    double delay() const;
    void setDelay(double delayMs);

private:
    void release() noexcept;

    std::weak_ptr<TimerService> _service;
    TimerService::TimerId _id = 0;
};

}  // namespace platform
