#pragma once
// The mode screen: a tap on one of the four modes records it in the game
// state and opens the level screen on its first page. The screen's
// winnable-deals switch is a pair of buttons, one shown per setting, like
// the sound pairs of the popups. While the store holds a level left in
// progress, the continue button (mode, level, clock) takes it up again, in
// the subtitle's place.

#include <string_view>

#include "framework/engine/GameEngine.h"
#include "framework/storage/Storage.h"
#include "mahjong/controller/ChooseLevelController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/model/store/WinnableDealsStore.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class ChooseModeController {
public:
    ChooseModeController(fw::GameEngine& game, ChooseLevelController& chooseLevelController,
                         MahjongGameController& mahjongGameController, LayoutComponentAccess& mahjongModesComponent,
                         LayoutComponentAccess& mahjongLevelsComponent, LayoutComponentAccess& mahjongMainComponent,
                         WinnableDealsStore& winnableDeals, MahjongSavedLevelStore& savedLevels,
                         const fw::Storage& storage);

    static constexpr const char* WINNABLE_DEALS_ON_BUTTON = "winnableDealsOnButton";
    static constexpr const char* WINNABLE_DEALS_OFF_BUTTON = "winnableDealsOffButton";
    static constexpr const char* CONTINUE_LEVEL_BUTTON = "continueLevelButton";
    static constexpr const char* SUBTITLE = "modeScreenSubtitle";

    void registerListenerForGuessClick();
    void setMode(std::string_view mode);
    // Shows the switch's button of the stored setting and the continue
    // button of the stored level; the mode screen must have been built and
    // the store opened.
    void init();
    void setWinnableDeals(bool on);
    // Takes up the stored level; only hides the button when it has gone.
    void continueLevel();
    // The line that says records cannot be saved, and why, while that lasts.
    void showSavingNotice();

private:
    void showContinue();
    bool sendMode(std::string_view mode);

    fw::GameEngine& _game;
    ChooseLevelController& _chooseLevelController;
    MahjongGameController& _mahjongGameController;
    LayoutComponentAccess& _mahjongModesComponent;
    LayoutComponentAccess& _mahjongLevelsComponent;
    LayoutComponentAccess& _mahjongMainComponent;
    WinnableDealsStore& _winnableDeals;
    MahjongSavedLevelStore& _savedLevels;
    const fw::Storage& _storage;
};

}  // namespace mj
