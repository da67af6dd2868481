#include "mahjong/controller/MahjongPopupController.h"

#include "mahjong/controller/domain/GameScreenNames.h"

namespace mj {

MahjongPopupController::MahjongPopupController(fw::SoundService& soundService,
                                               MahjongGameTimerController& mahjongGameTimerController,
                                               MahjongGameController& mahjongGameController,
                                               ChooseLevelController& chooseLevelController,
                                               InfoPopupController& infoPopupController,
                                               LayoutComponentAccess& mahjongMainComponent,
                                               LayoutComponentAccess& mahjongGamePopups)
    : _soundService(soundService),
      _mahjongGameTimerController(mahjongGameTimerController),
      _mahjongGameController(mahjongGameController),
      _chooseLevelController(chooseLevelController),
      _infoPopupController(infoPopupController),
      _mahjongMainComponent(mahjongMainComponent),
      _mahjongGamePopups(mahjongGamePopups) {}

void MahjongPopupController::showGame() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
}

void MahjongPopupController::restart(const std::string& popup) {
    _mahjongGamePopups.removePopupFromQueue(popup);
    showGame();
    _mahjongGameTimerController.stop();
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
    const bool soundOn = !_soundService.isSoundOff();
    _mahjongGamePopups.setVisible(soundOnButton, soundOn);
    _mahjongGamePopups.setVisible(soundOffButton, !soundOn);
}

void MahjongPopupController::registerCommonButtons(const std::string& popup) {
    const std::string on = popup + "SoundOnButtons", off = popup + "SoundOffButtons";
    _mahjongGamePopups.registerClickListener(popup + "RestartButtons", [this, popup] { restart(popup); });
    _mahjongGamePopups.registerClickListener(popup + "BackToMenuButtons", [this, popup] { backToMenu(popup); });
    _mahjongGamePopups.registerClickListener(popup + "InfoButtons", [this] { info(); });
    _mahjongGamePopups.registerClickListener(on, [this, on, off] { sound(on, off); });
    _mahjongGamePopups.registerClickListener(off, [this, on, off] { sound(on, off); });
}

}  // namespace mj
