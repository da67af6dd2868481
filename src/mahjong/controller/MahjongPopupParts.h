#pragma once
// What every popup controller works with: the sound, the level clock, the
// board controller, the level choice, the help popups, the game screen and
// the popups layer. All must outlive the controllers given them.

#include "framework/sounds/SoundService.h"
#include "mahjong/controller/ChooseLevelController.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

struct MahjongPopupParts {
    fw::SoundService& soundService;
    MahjongGameTimerController& timer;
    MahjongGameController& board;
    ChooseLevelController& levelChoice;
    InfoPopupController& info;
    LayoutComponentAccess& main;
    LayoutComponentAccess& popups;
};

}  // namespace mj
