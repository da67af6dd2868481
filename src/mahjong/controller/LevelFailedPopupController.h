#pragma once
// The buttons of a popup of a lost level: restart, back to the level
// screen, help, and sound on or off. The level is lost when no move is left
// (LEVEL_FAILED) or when the RACE clock runs out (NO_MORE_TIME); the two
// popups differ only by their names.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class LevelFailedPopupController : private MahjongPopupController {
public:
    // A popup's name and the name of its record line.
    struct Popup {
        const char* name;
        const char* textField;
    };
    static constexpr Popup LEVEL_FAILED{"levelFailedPopup", "levelFailedPopupTextField"};
    static constexpr Popup NO_MORE_TIME{"noMoreTime", "noMoreTimeTextField"};

    // Queues the popup, fails the level in the model and shows the level's
    // record, if any.
    static void open(fw::GameEngine& game, LayoutComponentAccess& popups, const Popup& popup, int levelIndex);

    // Registers the popup's buttons at once.
    LevelFailedPopupController(const MahjongPopupParts& parts, const Popup& popup);

    void registerListenerForGuessClick();

private:
    Popup _popup;
};

}  // namespace mj
