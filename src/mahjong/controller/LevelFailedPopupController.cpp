/*
 * Shows that a level was lost and wires the popup's buttons, which all come from the shared set of
 * the base class. Opening is static, so MahjongGameController can call it without an instance when
 * the board runs out of moves for good.
 */
#include "mahjong/controller/LevelFailedPopupController.h"

namespace mj {

LevelFailedPopupController::LevelFailedPopupController(fw::SoundService& soundService,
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

void LevelFailedPopupController::registerListenerForGuessClick() { registerCommonButtons(POPUP); }

void LevelFailedPopupController::open(fw::GameEngine& game, LayoutComponentAccess& popups, int levelIndex) {
    popups.addPopupToQueue(POPUP);
    // The inner call runs first, so the model has recorded the failure before the record is shown.
    // Call open() once per lost level, as each call reports a failure.
    showPreviousRecord(popups, TEXT_FIELD, levelFailed(game, levelIndex));
}

}  // namespace mj
