#include "mahjong/controller/NoMoreMovesPopupController.h"

namespace mj {

NoMoreMovesPopupController::NoMoreMovesPopupController(fw::SoundService& soundService,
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

void NoMoreMovesPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("noMoreMovesYesButton", [this] { shuffle(); });
    _mahjongGamePopups.registerClickListener("noMoreMovesNoButton", [this] { giveUp(); });
}

void NoMoreMovesPopupController::shuffle() {
    _mahjongGameTimerController.start();
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGameController.shuffle(true);
}

void NoMoreMovesPopupController::giveUp() {
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGameController.giveUp();
}

}  // namespace mj
