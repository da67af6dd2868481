#pragma once
// The buttons of the popup shown when the RACE clock runs out: restart,
// back to the level screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class NoMoreTimePopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "noMoreTime";

    // Registers the popup's buttons at once.
    NoMoreTimePopupController(fw::SoundService& soundService, MahjongGameTimerController& mahjongGameTimerController,
                              MahjongGameController& mahjongGameController,
                              ChooseLevelController& chooseLevelController, InfoPopupController& infoPopupController,
                              LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    void registerListenerForGuessClick();
};

}  // namespace mj
