#include "mahjong/controller/NoMoreMovesPopupController.h"

namespace mj {

NoMoreMovesPopupController::NoMoreMovesPopupController(const MahjongPopupParts& parts)
    : MahjongPopupController(parts) {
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
