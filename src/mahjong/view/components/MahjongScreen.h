#pragma once
// The one full-screen container of the game: the game screen at the bottom,
// then the level screen and the mode screen, and the popups layer on top.
// Controllers switch screens by visibility; nothing is ever removed.

#include <memory>

#include "mahjong/view/components/MahjongGamePopups.h"
#include "mahjong/view/components/MahjongLevelsComponent.h"
#include "mahjong/view/components/MahjongMainComponent.h"
#include "mahjong/view/components/MahjongModesComponent.h"
#include "platform/controls/Screen.h"

namespace mj {

class MahjongScreen : public platform::Screen {
public:
    MahjongScreen(std::shared_ptr<MahjongGamePopups> mahjongGamePopups,
                  std::shared_ptr<MahjongModesComponent> mahjongModesComponent,
                  std::shared_ptr<MahjongLevelsComponent> mahjongLevelsComponent,
                  std::shared_ptr<MahjongMainComponent> mahjongMainComponent);
};

}  // namespace mj
