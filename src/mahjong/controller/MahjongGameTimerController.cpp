#include "mahjong/controller/MahjongGameTimerController.h"

#include <algorithm>

#include "framework/date/ConvertMsToTime.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

MahjongGameTimerController::MahjongGameTimerController(fw::GameEngine& game, LayoutComponentAccess& mainComponent)
    : _game(game), _mainComponent(mainComponent), _timer(TICK_MS, [this] { tick(); }) {}

void MahjongGameTimerController::initialize() {
    show(0);
    _totalSeconds = 0;
    if (_feedback) _feedback->cleared();
    // A level started while the clock still runs gets its first tick a full
    // second after the start, like any other.
    _timer.stop();
    _timer.start();
}

void MahjongGameTimerController::start() { _timer.start(); }

void MahjongGameTimerController::stop() { _timer.stop(); }

void MahjongGameTimerController::reset() { _timer.reset(); }

void MahjongGameTimerController::addPenalty(int seconds) {
    _totalSeconds += seconds;
    // Feedback: shown where the eye is, although the display waits for the tick.
    if (_feedback) _feedback->penaltyCharged(seconds, _game.read(MahjongProperty::MODE).toText() == MahjongGameModes::RACE);
}

void MahjongGameTimerController::resume(int totalSeconds) {
    _timer.stop();
    _totalSeconds = totalSeconds;
    _mainComponent.setText(GameScreenNames::TIMER,
                           clockText(_game.read(MahjongProperty::MODE).toText(), totalSeconds));
}

std::string MahjongGameTimerController::clockText(std::string_view mode, int totalSeconds) {
    return colonText(mode == MahjongGameModes::RACE ? RACE_TIME - totalSeconds : totalSeconds);
}

void MahjongGameTimerController::tick() {
    const std::string mode = _game.read(MahjongProperty::MODE).toText();
    ++_totalSeconds;
    const bool race = mode == MahjongGameModes::RACE;
    show(race ? RACE_TIME - _totalSeconds : _totalSeconds);
    if (race && _totalSeconds > RACE_TIME) {
        show(0);
        _timer.stop();
        if (_outOfTimeCallback) _outOfTimeCallback();
    } else if (race && _feedback && RACE_TIME - _totalSeconds <= RACE_WARNING) {
        // Feedback: the last seconds of the level, "00:30" down to "00:00".
        _feedback->raceWarning(std::max(RACE_TIME - _totalSeconds, 0));
    } else if (mode == MahjongGameModes::CHASE && _totalSeconds % CHASE_TIMEOUT == 0) {
        // The count is at least 1 here, so a multiple is never zero.
        if (_undoCallback) _undoCallback();
    } else if (mode == MahjongGameModes::CHASE && _feedback) {
        // Feedback: the last seconds before the pair comes back.
        const int left = CHASE_TIMEOUT - _totalSeconds % CHASE_TIMEOUT;
        if (left <= CHASE_WARNING) _feedback->beatWarning(left);
    }
    if (_tickCallback) _tickCallback();
}

void MahjongGameTimerController::show(int seconds) { _mainComponent.setText(GameScreenNames::TIMER, colonText(seconds)); }

std::string MahjongGameTimerController::colonText(int seconds) {
    // A penalty can push the RACE count past the limit between ticks; the
    // tick that notices it shows "00:00", never a negative time.
    const int shown = seconds < 0 ? 0 : seconds;
    return fw::ConvertMsToTime::getDuration(std::int64_t{shown} * 1000, fw::ConvertMsToTime::SHOW_COLON).string;
}

}  // namespace mj
