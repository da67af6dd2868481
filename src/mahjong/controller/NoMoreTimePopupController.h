#pragma once
// The buttons of the popup shown when the RACE clock runs out: restart,
// back to the level screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class NoMoreTimePopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "noMoreTime";
    static constexpr const char* TEXT_FIELD = "noMoreTimeTextField";

    // Queues the popup, fails the level in the model and shows the level's
    // record, if any.
    static void open(fw::GameEngine& game, LayoutComponentAccess& popups, int levelIndex);

    // Registers the popup's buttons at once.
    NoMoreTimePopupController(fw::SoundService& soundService, MahjongGameTimerController& mahjongGameTimerController,
                              MahjongGameController& mahjongGameController,
                              ChooseLevelController& chooseLevelController, InfoPopupController& infoPopupController,
                              LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    void registerListenerForGuessClick();
};

}  // namespace mj
