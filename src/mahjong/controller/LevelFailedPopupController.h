#pragma once
// The buttons of the popup of a failed level: restart, back to the level
// screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class LevelFailedPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "levelFailedPopup";
    static constexpr const char* TEXT_FIELD = "levelFailedPopupTextField";

    // Queues the popup, fails the level in the model and shows the level's
    // record, if any.
    static void open(fw::GameEngine& game, LayoutComponentAccess& popups, int levelIndex);

    // Registers the popup's buttons at once.
    LevelFailedPopupController(fw::SoundService& soundService, MahjongGameTimerController& mahjongGameTimerController,
                               MahjongGameController& mahjongGameController,
                               ChooseLevelController& chooseLevelController, InfoPopupController& infoPopupController,
                               LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    void registerListenerForGuessClick();
};

}  // namespace mj
