#pragma once
// The buttons of the popup of a failed level: restart, back to the level
// screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class LevelFailedPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "levelFailedPopup";

    // Registers the popup's buttons at once.
    LevelFailedPopupController(fw::SoundService& soundService, MahjongGameTimerController& mahjongGameTimerController,
                               MahjongGameController& mahjongGameController,
                               ChooseLevelController& chooseLevelController, InfoPopupController& infoPopupController,
                               LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    void registerListenerForGuessClick();
};

}  // namespace mj
