/*
 * Each frame's seconds go first to the delay, then to the current round, whose eased progress is
 * passed to the update. The last round ends in finish, which can also be called early and takes
 * effect once.
 */
#include "platform/display/Tween.h"

#include <stdexcept>

namespace platform {

double Tween::easeOutBack(double t) {
    constexpr double s = 1.70158;
    const double u = t - 1;
    // Gives 0 at t = 0 and 1 at t = 1, passing 1 in between.
    return u * u * ((s + 1) * u + s) + 1;
}

Tween::Tween(double seconds, Update update, Transition transition)
    : _duration(seconds), _update(std::move(update)), _transition(transition) {
    if (!(seconds > 0)) throw std::invalid_argument("A tween needs a positive duration");
}

void Tween::finish() {
    if (_complete) return;
    // Set first, so that a callback calling finish or advanceTime returns at once.
    _complete = true;
    if (_update) _update(_transition(1));
    if (_onComplete) {
        // The completion may drop the last reference to this tween.
        auto complete = std::move(_onComplete);
        complete();
    }
}

void Tween::advanceTime(double seconds) {
    if (_complete) return;
    if (_delay > 0) {
        _delay -= seconds;
        if (_delay > 0) return;
        // The overrun carries over: 0.1 of delay and a frame of 0.25 leave 0.15 for the tween.
        seconds = -_delay;
        _delay = 0;
    }
    if (!_started) {
        _started = true;
        if (_onStart) _onStart();
    }
    _elapsed += seconds;
    // A long frame may span several rounds: repeating for ever with duration 1, 2.3 elapsed leaves
    // 0.3.
    while (_elapsed >= _duration) {
        if (_repeatCount != 0 && ++_round >= _repeatCount) {
            finish();
            return;
        }
        _elapsed -= _duration;
    }
    if (_update) _update(_transition(_elapsed / _duration));
}

}  // namespace platform
