#pragma once
// The mode screen: a tap on one of the four modes records it in the game
// state and opens the level screen on its first page.

#include <string_view>

#include "framework/engine/GameEngine.h"
#include "mahjong/controller/ChooseLevelController.h"
#include "mahjong/view/components/MahjongLevelsComponent.h"
#include "mahjong/view/components/MahjongModesComponent.h"

namespace mj {

class ChooseModeController {
public:
    ChooseModeController(fw::GameEngine& game, ChooseLevelController& chooseLevelController,
                         MahjongModesComponent& mahjongModesComponent, MahjongLevelsComponent& mahjongLevelsComponent);

    void registerListenerForGuessClick();
    void setMode(std::string_view mode);

private:
    fw::GameEngine& _game;
    ChooseLevelController& _chooseLevelController;
    MahjongModesComponent& _mahjongModesComponent;
    MahjongLevelsComponent& _mahjongLevelsComponent;
};

}  // namespace mj
