/*
 * Runs a TimerQueue on an elapsed time that moves only through advance() and step(). advance()
 * repeats step() until no deadline is left up to its target, then covers the rest. Wall time is
 * derived from the same elapsed time, so ticks see both clocks agree.
 */
#include "platform/time/VirtualClock.h"

#include <cmath>
#include <stdexcept>

namespace platform {

VirtualClock::VirtualClock(std::int64_t wallClockMs)
    : _wallAtZero(wallClockMs), _queue([this] { return _elapsed; }) {}

void VirtualClock::advance(double ms) {
    if (!std::isfinite(ms) || ms < 0) throw std::invalid_argument("time can only move forward");
    double target = _elapsed + ms;
    while (step(target)) {
    }
    _elapsed = target;
}

bool VirtualClock::step(double untilMs) {
    auto deadline = _queue.nextDeadline();
    if (!deadline || *deadline > untilMs) return false;
    // Set before firing, so that callbacks read the tick's own instant; a deadline already passed
    // does not move time back.
    if (*deadline > _elapsed) _elapsed = *deadline;
    _queue.fireDue(_elapsed);
    return true;
}

std::int64_t VirtualClock::nowMs() const {
    return _wallAtZero + static_cast<std::int64_t>(std::floor(_elapsed));
}

int VirtualClock::localWeekday() const {
    constexpr std::int64_t DAY_MS = 86'400'000;
    std::int64_t local = nowMs() + std::int64_t(_utcOffsetMinutes) * 60'000;
    // Rounds down before 1970 too: -1 ms gives day -1, where plain division would give 0.
    std::int64_t days = local >= 0 ? local / DAY_MS : (local - DAY_MS + 1) / DAY_MS;
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

void VirtualClock::setWallClock(std::int64_t ms) {
    // Takes off the time already elapsed, so nowMs() returns `ms` at once: 8000 set at 5000
    // elapsed stores 3000.
    _wallAtZero = ms - static_cast<std::int64_t>(std::floor(_elapsed));
}

double VirtualClock::next() {
    if (!_queued.empty()) {
        double v = _queued.front();
        _queued.pop_front();
        return v;
    }
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

void VirtualClock::queueRandom(const std::vector<double>& values) {
    for (double v : values) {
        // Written as a negation to refuse NaN as well; checking before the insert leaves the queue
        // unchanged on a throw.
        if (!(v >= 0 && v < 1)) throw std::invalid_argument("random values must lie in [0, 1)");
    }
    _queued.insert(_queued.end(), values.begin(), values.end());
}

TimerService::TimerId VirtualClock::createTimer(double delayMs, std::function<void()> onTick) {
    return _queue.createTimer(delayMs, std::move(onTick));
}

}  // namespace platform
