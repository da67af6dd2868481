#pragma once
// The clock of a level: one count of seconds that the ticks and the hint and
// re-deal penalties both raise, shown in the game screen's "timer" field.
// RACE shows the time left of five minutes and ends the level when it is
// out; CHASE asks for an undo every 20 seconds of the count; NORMAL and
// MEMORY only count.

#include <functional>
#include <string>
#include <string_view>

#include "framework/engine/GameEngine.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/view/components/LayoutComponentAccess.h"
#include "mahjong/view/feedback/ClockFeedback.h"
#include "platform/time/Timer.h"

namespace mj {

class MahjongGameTimerController {
public:
    static constexpr int CHASE_TIMEOUT = 20;
    // Seconds of each CHASE beat's end that the clock warns of.
    static constexpr int CHASE_WARNING = 3;
    static constexpr int RACE_TIME = MahjongGameModes::RACE_SECONDS;
    // Seconds at the end of a RACE level that the clock warns of.
    static constexpr int RACE_WARNING = 30;
    static constexpr double TICK_MS = 1000;

    // The timer ticks on the timer service current at construction.
    MahjongGameTimerController(fw::GameEngine& game, LayoutComponentAccess& mainComponent);

    // Shows "00:00", sets the count to 0 and starts a fresh interval.
    void initialize();
    // Starts a fresh interval; a running clock is not affected.
    void start();
    // Both stop ticking and keep the count, which the completion reads after
    // the clock has stopped.
    void stop();
    void reset();
    // Raises the count; the display and the mode's events follow at the next tick.
    void addPenalty(int seconds);
    // A level taken up again: shows the count and keeps it, stopped; start()
    // goes on from there.
    void resume(int totalSeconds);

    // What the clock shows for a count in a mode: the time left in RACE,
    // else the count, as colon time.
    static std::string clockText(std::string_view mode, int totalSeconds);

    int totalSeconds() const { return _totalSeconds; }
    bool running() const { return _timer.running(); }

    void undoCallback(std::function<void()> callback) { _undoCallback = std::move(callback); }
    void outOfTimeCallback(std::function<void()> callback) { _outOfTimeCallback = std::move(callback); }
    // Called at the end of every tick, after the mode's own actions.
    void tickCallback(std::function<void()> callback) { _tickCallback = std::move(callback); }
    // What the clock shows around its count; none by default. It must
    // outlive the clock.
    void setFeedback(ClockFeedback* feedback) { _feedback = feedback; }

private:
    void tick();
    void show(int seconds);
    static std::string colonText(int seconds);

    fw::GameEngine& _game;
    LayoutComponentAccess& _mainComponent;
    // Elapsed seconds plus penalties; 0 after initialize, only ever grows.
    int _totalSeconds = 0;
    std::function<void()> _undoCallback;
    std::function<void()> _outOfTimeCallback;
    std::function<void()> _tickCallback;
    ClockFeedback* _feedback = nullptr;
    // Last, so that it stops before the members its tick uses go away.
    platform::Timer _timer;
};

}  // namespace mj
