/*
 * Ties the buttons of the "noMoreMoves" popup to their actions. Yes restarts the stopped clock and
 * has the board controller re-deal; no closes the popup and opens the one for a failed level.
 */
#include "mahjong/controller/NoMoreMovesPopupController.h"

#include "mahjong/controller/LevelFailedPopupController.h"

namespace mj {

NoMoreMovesPopupController::NoMoreMovesPopupController(fw::GameEngine& game, const MahjongPopupParts& parts)
    : MahjongPopupController(parts), _game(game) {
    registerListenerForGuessClick();
}

void NoMoreMovesPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("noMoreMovesYesButton", [this] { shuffle(); });
    _mahjongGamePopups.registerClickListener("noMoreMovesNoButton", [this] { giveUp(); });
}

void NoMoreMovesPopupController::shuffle() {
    _mahjongGameTimerController.start();
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    // Comes last, because a re-deal that leaves no move queues this popup again and stops the
    // clock, which the two steps above would undo.
    _mahjongGameController.shuffle(true);
}

void NoMoreMovesPopupController::giveUp() {
    // Stops the clock but keeps its count.
    _mahjongGameTimerController.reset();
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    LevelFailedPopupController::open(_game, _mahjongGamePopups, LevelFailedPopupController::LEVEL_FAILED,
                                     _mahjongGameController.currentLevel());
}

}  // namespace mj
