#pragma once
// The help: the buttons info popup and each mode's pages. Opened from the
// running game (board and bar hidden, clock stopped), closing a page returns
// to play; opened above another popup, closing it just shows that popup again.

#include "framework/engine/GameEngine.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class InfoPopupController {
public:
    InfoPopupController(fw::GameEngine& game, MahjongGameTimerController& mahjongGameTimerController,
                        LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    // Queues the current mode's first page; a mode that is none of the four
    // queues nothing.
    void openInfo(bool timerShouldStart = false);
    void openButtonsInfo(bool timerShouldStart = false);

    void registerListenerForGuessClick();

private:
    void close(const char* page);
    void turn(const char* from, const char* to);
    void startTimerAndShowGame();

    fw::GameEngine& _game;
    MahjongGameTimerController& _mahjongGameTimerController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
    // Whether closing a page returns to play; set by each opening, kept
    // across page turns.
    bool _timerShouldStart = false;
};

}  // namespace mj
