/*
 * Ties a timer on some service to the lifetime of an owning object. Each call locks the weak
 * pointer, which keeps the service alive for that call, and forwards the id; once the service is
 * gone, commands do nothing and queries give false or 0. An id of 0 marks a handle with no timer.
 */
#include "platform/time/Timer.h"

#include <utility>

#include "platform/time/TimeSources.h"

namespace platform {

Timer::Timer(double delayMs, std::function<void()> onTick)
    : Timer(TimeSources::getInstance().sharedTimers(), delayMs, std::move(onTick)) {}

// The service must not be null, since it is called here at once.
Timer::Timer(std::shared_ptr<TimerService> service, double delayMs, std::function<void()> onTick)
    : _service(service), _id(service->createTimer(delayMs, std::move(onTick))) {}

Timer::~Timer() { release(); }

// Clearing the other id keeps the moved-from destructor from destroying the timer taken over here.
Timer::Timer(Timer&& other) noexcept
    : _service(std::move(other._service)), _id(std::exchange(other._id, 0)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    // On self-assignment, release() would destroy the very timer to be kept.
    if (this != &other) {
        release();
        _service = std::move(other._service);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Timer::release() noexcept {
    if (auto s = _service.lock(); s && _id) s->destroyTimer(_id);
    _service.reset();
    _id = 0;
}

void Timer::start() {
    if (auto s = _service.lock()) s->startTimer(_id);
}

void Timer::stop() {
    if (auto s = _service.lock()) s->stopTimer(_id);
}

void Timer::reset() {
    if (auto s = _service.lock()) s->resetTimer(_id);
}

bool Timer::running() const {
    auto s = _service.lock();
    return s && s->isTimerRunning(_id);
}

int Timer::currentCount() const {
    auto s = _service.lock();
    return s ? s->timerCount(_id) : 0;
}

double Timer::delay() const {
    auto s = _service.lock();
    return s ? s->timerDelay(_id) : 0;
}

void Timer::setDelay(double delayMs) {
    if (auto s = _service.lock()) s->setTimerDelay(_id, delayMs);
}

}  // namespace platform
