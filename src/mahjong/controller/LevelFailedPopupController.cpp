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

}  // namespace mj
