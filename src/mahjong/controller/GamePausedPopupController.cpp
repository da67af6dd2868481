/*
 * Ties the pause popup's buttons to their actions. The buttons it shares with the other popups are
 * registered through the base class under this popup's name, and only the play button is handled
 * here.
 */
#include "mahjong/controller/GamePausedPopupController.h"

namespace mj {

GamePausedPopupController::GamePausedPopupController(fw::SoundService& soundService,
                                                     MahjongGameTimerController& mahjongGameTimerController,
                                                     MahjongGameController& mahjongGameController,
                                                     ChooseLevelController& chooseLevelController,
                                                     InfoPopupController& infoPopupController,
                                                     LayoutComponentAccess& mahjongMainComponent,
                                                     LayoutComponentAccess& mahjongGamePopups)
    : MahjongPopupController(soundService, mahjongGameTimerController, mahjongGameController, chooseLevelController,
                             infoPopupController, mahjongMainComponent, mahjongGamePopups) {
    // The base class is fully built by now, so the popup component it holds can take listeners.
    registerListenerForGuessClick();
}

void GamePausedPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("gamePausedPopupPlayButtons", [this] { resume(); });
}

// Undoes what the button bar did on pausing: the popup goes, the game is shown, and the clock
// starts last, so no time runs while the board is still covered.
void GamePausedPopupController::resume() {
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    showGame();
    _mahjongGameTimerController.start();
}

}  // namespace mj
