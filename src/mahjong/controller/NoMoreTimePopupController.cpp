/*
 * Opens the out-of-time popup and wires its buttons, which are just the common ones of the base
 * class. Opening is static and works on the layer it is given, while the click handlers belong to
 * an instance, which must exist for the buttons to respond.
 */
#include "mahjong/controller/NoMoreTimePopupController.h"

namespace mj {

NoMoreTimePopupController::NoMoreTimePopupController(fw::SoundService& soundService,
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

void NoMoreTimePopupController::registerListenerForGuessClick() { registerCommonButtons(POPUP); }

void NoMoreTimePopupController::open(fw::GameEngine& game, LayoutComponentAccess& popups, int levelIndex) {
    popups.addPopupToQueue(POPUP);
    // The level is reported as failed before the text field is touched, because the reply to that
    // command carries the record times that decide whether the field is shown.
    showPreviousRecord(popups, TEXT_FIELD, levelFailed(game, levelIndex));
}

}  // namespace mj
