/*
 * Keeps every timer in a map by id, and the running ones also in _due, a set sorted by deadline
 * and then by scheduling order. Starting a timer inserts its key, stopping or destroying removes
 * it, and fireDue() works from the front of the set. Keys are rebuilt from an entry's deadline and
 * order to erase them, so those two fields may change only together with the set, as schedule()
 * does.
 */
#include "platform/time/TimerQueue.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
void checkDelay(double delayMs) {
    // The finite test also refuses NaN. A delay of 0 would keep a timer due at the same `now`, and
    // fireDue() would never finish.
    if (!std::isfinite(delayMs) || delayMs <= 0) {
        throw std::invalid_argument("timer delay must be a positive number of milliseconds");
    }
}
}  // namespace

TimerQueue::TimerQueue(Now now) : _now(std::move(now)) {}

TimerService::TimerId TimerQueue::createTimer(double delayMs, std::function<void()> onTick) {
    checkDelay(delayMs);
    TimerId id = _nextId++;
    Entry& e = _timers[id];
    e.delay = delayMs;
    e.onTick = std::make_shared<std::function<void()>>(std::move(onTick));
    return id;
}

void TimerQueue::destroyTimer(TimerId id) {
    auto it = _timers.find(id);
    if (it == _timers.end()) return;
    unschedule(id, it->second);
    _timers.erase(it);
}

void TimerQueue::startTimer(TimerId id) {
    auto it = _timers.find(id);
    if (it == _timers.end() || it->second.running) return;
    it->second.running = true;
    schedule(id, it->second, _now() + it->second.delay);
}

void TimerQueue::stopTimer(TimerId id) {
    auto it = _timers.find(id);
    if (it == _timers.end()) return;
    // For a timer that is not running, the key matches nothing and the erase has no effect.
    unschedule(id, it->second);
    it->second.running = false;
}

void TimerQueue::resetTimer(TimerId id) {
    stopTimer(id);
    auto it = _timers.find(id);
    if (it != _timers.end()) it->second.count = 0;
}

void TimerQueue::setTimerDelay(TimerId id, double delayMs) {
    checkDelay(delayMs);
    auto it = _timers.find(id);
    // The deadline already in _due stays; fireDue() reads the new delay when it reschedules.
    if (it != _timers.end()) it->second.delay = delayMs;
}

bool TimerQueue::isTimerRunning(TimerId id) const {
    auto it = _timers.find(id);
    return it != _timers.end() && it->second.running;
}

int TimerQueue::timerCount(TimerId id) const {
    auto it = _timers.find(id);
    return it == _timers.end() ? 0 : it->second.count;
}

double TimerQueue::timerDelay(TimerId id) const {
    auto it = _timers.find(id);
    return it == _timers.end() ? 0 : it->second.delay;
}

std::optional<double> TimerQueue::nextDeadline() const {
    if (_due.empty()) return std::nullopt;
    return std::get<0>(*_due.begin());
}

int TimerQueue::fireDue(double now) {
    int fired = 0;
    while (!_due.empty()) {
        // Copies the key, because schedule() erases this set element.
        auto [deadline, order, id] = *_due.begin();
        if (deadline > now) break;
        Entry& e = _timers.at(id);
        // Reschedule before the tick runs, so that the tick itself may stop,
        // reset or destroy its timer.
        double next = deadline + e.delay;
        // With delay 100 and deadline 100, a call at 150 gives 200, but one at 350 gives 450.
        if (next <= now) next = now + e.delay;
        schedule(id, e, next);
        ++e.count;
        // Holds the function while it runs; the tick may destroy the entry, so `e` must not be
        // used after the call.
        auto onTick = e.onTick;
        ++fired;
        if (*onTick) (*onTick)();
    }
    return fired;
}

void TimerQueue::schedule(TimerId id, Entry& entry, double deadline) {
    _due.erase({entry.deadline, entry.order, id});
    entry.deadline = deadline;
    // A fresh number places this timer behind those already waiting for the same deadline.
    entry.order = _nextOrder++;
    _due.insert({entry.deadline, entry.order, id});
}

void TimerQueue::unschedule(TimerId id, Entry& entry) {
    _due.erase({entry.deadline, entry.order, id});
}

}  // namespace platform
