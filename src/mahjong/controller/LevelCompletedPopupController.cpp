#include "mahjong/controller/LevelCompletedPopupController.h"

namespace mj {

LevelCompletedPopupController::LevelCompletedPopupController(fw::SoundService& soundService,
                                                             MahjongGameTimerController& mahjongGameTimerController,
                                                             MahjongGameController& mahjongGameController,
                                                             ChooseLevelController& chooseLevelController,
                                                             InfoPopupController& infoPopupController,
                                                             LayoutComponentAccess& mahjongMainComponent,
                                                             LayoutComponentAccess& mahjongGamePopups)
    : MahjongPopupController(soundService, mahjongGameTimerController, mahjongGameController, chooseLevelController,
                             infoPopupController, mahjongMainComponent, mahjongGamePopups) {
    registerListenerForGuessClick();
}

void LevelCompletedPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("levelCompletedNextLevelButtons", [this] { nextLevel(); });
}

void LevelCompletedPopupController::nextLevel() {
    // The board is empty and the clock reset since the completion; the button
    // is hidden after a mode's last level, so there is a next one.
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGameController.startLevel(_mahjongGameController.nextLevel());
}

}  // namespace mj
