#pragma once
// The pause popup, which the button bar queues over a hidden board with the
// clock stopped: resume, restart, back to the level screen, help, and sound
// on or off. Resuming goes on with the clock from where it stood.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class GamePausedPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "gamePausedPopup";

    // Registers the popup's buttons at once.
    explicit GamePausedPopupController(const MahjongPopupParts& parts);

    void registerListenerForGuessClick();

private:
    void resume();
};

}  // namespace mj
