#pragma once
// The level screen: six levels of the chosen mode a page, with their stars
// and best times; arrows page forward and back, two buttons ten pages at a
// time and one to the first level not finished yet, a back button returns
// to the modes, and a tap on a level starts it on the game screen. It also
// brings the player back from a level to the page shown last, refreshed.

#include <functional>
#include <optional>

#include "framework/engine/GameEngine.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class ChooseLevelController {
public:
    static constexpr const char* LEVEL_BUTTON_TEXTURE = "game/screens/levelScreen/LevelButton";
    static constexpr const char* LEVEL_BUTTON_LOCKED_TEXTURE = "game/screens/levelScreen/LevelButtonLocked";
    static constexpr const char* EMPTY_STAR_TEXTURE = "game/screens/levelScreen/Star-Empty";
    static constexpr const char* FULL_STAR_TEXTURE = "game/screens/levelScreen/Star-Full";
    // Where the player is: the mode's name, and "page 2 / 67".
    static constexpr const char* MODE_NAME_TEXT = "levelScreenModeName";
    static constexpr const char* PAGE_TEXT = "levelScreenPage";
    // Jumps beside the arrows: ten pages back or on (as far as the mode
    // goes), and to the page of the mode's first level without a record.
    static constexpr const char* TEN_PAGES_BACK_BUTTON = "tenPagesBackButton";
    static constexpr const char* TEN_PAGES_ON_BUTTON = "tenPagesOnButton";
    static constexpr const char* FIRST_UNFINISHED_BUTTON = "firstUnfinishedButton";
    static constexpr int PAGE_JUMP = 10;

    ChooseLevelController(fw::GameEngine& game, MahjongGameController& mahjongGameController,
                          MahjongGameTimerController& mahjongGameTimerController,
                          LayoutComponentAccess& mahjongModesComponent, LayoutComponentAccess& mahjongLevelsComponent,
                          LayoutComponentAccess& mahjongMainComponent);

    void registerListenerForGuessClick();

    // Shows page pageIndex (from 1) of the current mode's levels.
    void getLevel(int pageIndex);
    // Called each time backToModes shows the mode screen.
    void setModesShownListener(std::function<void()> listener) { _modesShown = std::move(listener); }
    // From the game screen back to the page shown last, with its times refreshed.
    void backToLevels();

    // The page shown last; none before the first.
    const std::optional<LevelPageData>& levelPageData() const { return _levelPageData; }

private:
    void chooseLevel(unsigned slot);
    void backToModes();
    void turnPage(int by);
    void jumpPages(int by);
    void showFirstUnfinished();
    void showWhereThePlayerIs(const LevelPageData& page);

    fw::GameEngine& _game;
    MahjongGameController& _mahjongGameController;
    MahjongGameTimerController& _mahjongGameTimerController;
    LayoutComponentAccess& _mahjongModesComponent;
    LayoutComponentAccess& _mahjongLevelsComponent;
    LayoutComponentAccess& _mahjongMainComponent;
    std::optional<LevelPageData> _levelPageData;
    std::function<void()> _modesShown;
};

}  // namespace mj
