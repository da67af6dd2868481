/*
 * Stacks the four components it is handed, once, at construction.
 */
#include "mahjong/view/components/MahjongScreen.h"

namespace mj {

MahjongScreen::MahjongScreen(std::shared_ptr<MahjongGamePopups> mahjongGamePopups,
                             std::shared_ptr<MahjongModesComponent> mahjongModesComponent,
                             std::shared_ptr<MahjongLevelsComponent> mahjongLevelsComponent,
                             std::shared_ptr<MahjongMainComponent> mahjongMainComponent) {
    setName("mahjongScreen");
    // Later children are drawn over earlier ones, so this order, the reverse of the parameters,
    // keeps the popups above the screens.
    addChild(std::move(mahjongMainComponent));
    addChild(std::move(mahjongLevelsComponent));
    addChild(std::move(mahjongModesComponent));
    addChild(std::move(mahjongGamePopups));
}

}  // namespace mj
