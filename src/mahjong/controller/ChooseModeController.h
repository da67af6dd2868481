#pragma once
// The mode screen: a tap on one of the four modes records it in the game
// state and opens the level screen on its first page. The screen's
// winnable-deals switch is a pair of buttons, one shown per setting, like
// the sound pairs of the popups.

#include <string_view>

#include "framework/engine/GameEngine.h"
#include "framework/storage/Storage.h"
#include "mahjong/controller/ChooseLevelController.h"
#include "mahjong/model/store/WinnableDealsStore.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class ChooseModeController {
public:
    ChooseModeController(fw::GameEngine& game, ChooseLevelController& chooseLevelController,
                         LayoutComponentAccess& mahjongModesComponent, LayoutComponentAccess& mahjongLevelsComponent,
                         WinnableDealsStore& winnableDeals, const fw::Storage& storage);

    static constexpr const char* WINNABLE_DEALS_ON_BUTTON = "winnableDealsOnButton";
    static constexpr const char* WINNABLE_DEALS_OFF_BUTTON = "winnableDealsOffButton";

    void registerListenerForGuessClick();
    void setMode(std::string_view mode);
    // Shows the switch's button of the stored setting; the mode screen must
    // have been built and the store opened.
    void init();
    void setWinnableDeals(bool on);
    // The line that says records cannot be saved, and why, while that lasts.
    void showSavingNotice();

private:
    fw::GameEngine& _game;
    ChooseLevelController& _chooseLevelController;
    LayoutComponentAccess& _mahjongModesComponent;
    LayoutComponentAccess& _mahjongLevelsComponent;
    WinnableDealsStore& _winnableDeals;
    const fw::Storage& _storage;
};

}  // namespace mj
