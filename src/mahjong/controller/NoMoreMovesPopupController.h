#pragma once
// The popup shown when no pair is left but a re-deal can help: yes re-deals
// (with its penalty) and play goes on; no fails the level; besides restart,
// back to the level screen, help, and sound on or off.

#include "framework/engine/GameEngine.h"
#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class NoMoreMovesPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "noMoreMoves";

    // Registers the popup's buttons at once.
    NoMoreMovesPopupController(fw::GameEngine& game, const MahjongPopupParts& parts);

    void registerListenerForGuessClick();

private:
    void shuffle();
    void giveUp();

    fw::GameEngine& _game;
};

}  // namespace mj
