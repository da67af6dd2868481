#pragma once
// What the clock shows around its count, never part of it: a penalty just
// charged, the last seconds before the CHASE clock puts a pair back, and the
// last seconds of the RACE clock.
// Implemented on the view side.

namespace mj {

class ClockFeedback {
public:
    virtual ~ClockFeedback() = default;
    // countsDown: the clock shows the time left (RACE), so the penalty
    // takes time off instead of adding it.
    virtual void penaltyCharged(int seconds, bool countsDown) = 0;
    // At the ticks 3, 2 and 1 second before a CHASE undo.
    virtual void beatWarning(int secondsLeft) = 0;
    // At each tick of the last RACE_WARNING seconds of a RACE level.
    virtual void raceWarning(int secondsLeft) = 0;
    // The clock starts from 0 for a level: nothing of the last one stays.
    virtual void cleared() = 0;
};

}  // namespace mj
