#pragma once
// What the outcome popups and the pause popup share: their buttons restart
// the level, go back to the level screen, open the mode's help above the
// popup and switch the sound on or off. Each concrete controller registers
// its own rows of buttons on the popups layer.

#include <string>

#include "framework/engine/GameEngine.h"
#include "mahjong/controller/MahjongPopupParts.h"

namespace mj {

class MahjongPopupController {
protected:
    explicit MahjongPopupController(const MahjongPopupParts& parts);
    ~MahjongPopupController() = default;
    MahjongPopupController(const MahjongPopupController&) = delete;
    MahjongPopupController& operator=(const MahjongPopupController&) = delete;

    // The popup is the topmost one; each action closes it at its own moment.
    void restart(const std::string& popup);
    void backToMenu(const std::string& popup);
    void info();
    // Toggles the setting and shows the button of the pair that matches it.
    void sound(const std::string& soundOnButton, const std::string& soundOffButton);
    // Shows the board and the button bar again.
    void showGame();
    // Registers restart, back to menu, info and the sound pair under the
    // popup's names: popup + "RestartButtons", and so on.
    void registerCommonButtons(const std::string& popup);

    // Seconds in the colon format, "01:05".
    static std::string colonTime(double seconds);
    // "Your best time is " and the time in the colon format.
    static std::string bestTimeText(double seconds);
    // Shows the field with the record of a "levelFailed" result when there
    // is one, otherwise hides it.
    static void showPreviousRecord(LayoutComponentAccess& popups, const char* textField, const fw::Value& result);
    // Sends "levelFailed" for the level and answers its result.
    static fw::Value levelFailed(fw::GameEngine& game, int levelIndex);

    fw::SoundService& _soundService;
    MahjongGameTimerController& _mahjongGameTimerController;
    MahjongGameController& _mahjongGameController;
    ChooseLevelController& _chooseLevelController;
    InfoPopupController& _infoPopupController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
};

}  // namespace mj
