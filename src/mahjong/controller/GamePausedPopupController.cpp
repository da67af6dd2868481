/*
 * Wires the pause popup: the base class registers the shared buttons, and the play button takes
 * the player back into the level.
 */
#include "mahjong/controller/GamePausedPopupController.h"

namespace mj {

GamePausedPopupController::GamePausedPopupController(const MahjongPopupParts& parts)
    : MahjongPopupController(parts) {
    registerListenerForGuessClick();
}

void GamePausedPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("gamePausedPopupPlayButtons", [this] { resume(); });
}

void GamePausedPopupController::resume() {
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    showGame();
    // Last, once the game is shown again.
    _mahjongGameTimerController.start();
}

}  // namespace mj
