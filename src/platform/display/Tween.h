#pragma once
// A change over time on the frame clock: after its delay, it calls its
// update with the progress from 0 to 1 (eased by its transition) on every
// frame for its duration, then once more with 1 and its completion. With a
// repeat count it starts over; a count of 0 repeats for ever.
//
// Like every animatable, it stays on a juggler only while someone else
// holds it.

#include <functional>

#include "platform/display/Animatable.h"

namespace platform {

class Tween : public Animatable {
public:
    using Transition = double (*)(double);
    using Update = std::function<void(double progress)>;

    static double linear(double t) { return t; }
    static double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
    // Overshoots a little before it settles: a pop.
    static double easeOutBack(double t);

    // Throws std::invalid_argument for a duration that is not positive.
    Tween(double seconds, Update update, Transition transition = linear);

    void setDelay(double seconds) { _delay = seconds; }
    void setRepeatCount(int count) { _repeatCount = count; }
    // Runs once when the delay is over, before the first update.
    void onStart(std::function<void()> start) { _onStart = std::move(start); }
    // Runs once after the last update; it may drop the tween.
    void onComplete(std::function<void()> complete) { _onComplete = std::move(complete); }

    bool isComplete() const { return _complete; }
    // Completes at once, with the last update.
    void finish();

    void advanceTime(double seconds) override;
    // From the first frame until completion, delay included: the frames of
    // a delay are drawn so that a waiting tween starts on time.
    bool isAnimating() const override { return !_complete; }

private:
    double _duration;
    Update _update;
    Transition _transition;
    double _delay = 0;
    double _elapsed = 0;
    int _repeatCount = 1;
    int _round = 0;
    bool _started = false;
    bool _complete = false;
    std::function<void()> _onStart, _onComplete;
};

}  // namespace platform
