/*
 * Carries out the button actions that the popups share and formats their time texts. The actions
 * work on the board controller, the clock and the popups layer taken from the parts, and are tied
 * to a popup by the prefix of its button names. A failed level's result goes from levelFailed to
 * showPreviousRecord, which fills the record line.
 */
#include "mahjong/controller/MahjongPopupController.h"

#include <cstdint>

#include "framework/date/ConvertMsToTime.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/model/domain/MahjongCommands.h"

namespace mj {

// Only references are taken over, so the parts struct itself may be a temporary.
MahjongPopupController::MahjongPopupController(const MahjongPopupParts& parts)
    : _soundService(parts.soundService),
      _mahjongGameTimerController(parts.timer),
      _mahjongGameController(parts.board),
      _chooseLevelController(parts.levelChoice),
      _infoPopupController(parts.info),
      _mahjongMainComponent(parts.main),
      _mahjongGamePopups(parts.popups) {}

void MahjongPopupController::showGame() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
}

void MahjongPopupController::restart(const std::string& popup) {
    _mahjongGamePopups.removePopupFromQueue(popup);
    // startLevel brings back the button bar but not the board container, which may be hidden.
    showGame();
    _mahjongGameTimerController.stop();
    // The board is cleared before the start, as startLevel expects; currentLevel survives the
    // clearing.
    _mahjongGameController.resetComponent();
    _mahjongGameController.startLevel(_mahjongGameController.currentLevel());
}

void MahjongPopupController::backToMenu(const std::string& popup) {
    _chooseLevelController.backToLevels();
    _mahjongGamePopups.removePopupFromQueue(popup);
}

void MahjongPopupController::info() { _infoPopupController.openInfo(false); }

void MahjongPopupController::sound(const std::string& soundOnButton, const std::string& soundOffButton) {
    _soundService.changeSoundSettings();
    // Read back after the toggle, so the visible button follows the service's state. Both buttons
    // of the pair call this method.
    const bool soundOn = !_soundService.isSoundOff();
    _mahjongGamePopups.setVisible(soundOnButton, soundOn);
    _mahjongGamePopups.setVisible(soundOffButton, !soundOn);
}

void MahjongPopupController::registerCommonButtons(const std::string& popup) {
    // For "noMoreMoves" the pair is "noMoreMovesSoundOnButtons" and "noMoreMovesSoundOffButtons".
    // The listeners copy these names, since they run long after this call has returned.
    const std::string on = popup + "SoundOnButtons", off = popup + "SoundOffButtons";
    _mahjongGamePopups.registerClickListener(popup + "RestartButtons", [this, popup] { restart(popup); });
    _mahjongGamePopups.registerClickListener(popup + "BackToMenuButtons", [this, popup] { backToMenu(popup); });
    _mahjongGamePopups.registerClickListener(popup + "InfoButtons", [this] { info(); });
    _mahjongGamePopups.registerClickListener(on, [this, on, off] { sound(on, off); });
    _mahjongGamePopups.registerClickListener(off, [this, on, off] { sound(on, off); });
}

std::string MahjongPopupController::colonTime(double seconds) {
    // The cast cuts off fractions of a millisecond: 1.2345 seconds becomes 1234, and 65 becomes
    // 65000, shown as "01:05".
    const auto ms = static_cast<std::int64_t>(seconds * 1000);
    return fw::ConvertMsToTime::getDuration(ms, fw::ConvertMsToTime::SHOW_COLON).string;
}

std::string MahjongPopupController::bestTimeText(double seconds) { return "Your best time is " + colonTime(seconds); }

void MahjongPopupController::showPreviousRecord(LayoutComponentAccess& popups, const char* textField,
                                                const fw::Value& result) {
    // PREVIOUS_RECORD_TIME only decides whether the line shows; its text comes from RECORD_TIME.
    // Without a record the old text stays in the hidden field.
    const bool hasRecord = result.get(MahjongCommands::Key::PREVIOUS_RECORD_TIME).truthy();
    if (hasRecord) {
        popups.setText(textField, bestTimeText(result.get(MahjongCommands::Key::RECORD_TIME).toNumber()));
    }
    popups.setVisible(textField, hasRecord);
}

fw::Value MahjongPopupController::levelFailed(fw::GameEngine& game, int levelIndex) {
    const fw::GameCommand command(MahjongCommands::LEVEL_FAILED, {{MahjongCommands::Key::LEVEL_INDEX, levelIndex}});
    return game.process(command).get(MahjongCommands::Key::RESULT);
}

}  // namespace mj
