/*
 * Serves more than one failure popup with the same code: the Popup passed in names the popup whose
 * buttons are registered and the text field that takes the previous record.
 */
#include "mahjong/controller/LevelFailedPopupController.h"

namespace mj {

LevelFailedPopupController::LevelFailedPopupController(const MahjongPopupParts& parts, const Popup& popup)
    : MahjongPopupController(parts), _popup(popup) {
    registerListenerForGuessClick();
}

void LevelFailedPopupController::registerListenerForGuessClick() { registerCommonButtons(_popup.name); }

void LevelFailedPopupController::open(fw::GameEngine& game, LayoutComponentAccess& popups, const Popup& popup,
                                      int levelIndex) {
    // Queued before its text is set, as for a completed level.
    popups.addPopupToQueue(popup.name);
    showPreviousRecord(popups, popup.textField, levelFailed(game, levelIndex));
}

}  // namespace mj
