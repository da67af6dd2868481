#pragma once
// The buttons of the popup of a completed level: next level, restart, back to
// the level screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class LevelCompletedPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "levelCompleted";

    // Registers the popup's buttons at once.
    LevelCompletedPopupController(fw::SoundService& soundService,
                                  MahjongGameTimerController& mahjongGameTimerController,
                                  MahjongGameController& mahjongGameController,
                                  ChooseLevelController& chooseLevelController,
                                  InfoPopupController& infoPopupController, LayoutComponentAccess& mahjongMainComponent,
                                  LayoutComponentAccess& mahjongGamePopups);

    void registerListenerForGuessClick();

private:
    void nextLevel();
};

}  // namespace mj
