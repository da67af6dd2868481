#pragma once
// The in-game button bar: hint, undo, re-deal, restart, pause, help and the
// achievements view. Hides the achievements button where the game-services
// platform is missing, and keeps the popups' sound-on and sound-off pairs in
// line with the sound setting.

#include "framework/achievements/AchievementPublisher.h"
#include "framework/sounds/SoundService.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class GameSmallButtonsController {
public:
    // How far the other buttons move right when the achievements button is hidden.
    static constexpr double SHIFT_WITHOUT_ACHIEVEMENTS = 28;

    // Registers a listener per button on the game screen.
    GameSmallButtonsController(fw::AchievementPublisher& achievementPublisher, fw::SoundService& soundService,
                               MahjongGameTimerController& mahjongGameTimerController,
                               MahjongGameController& mahjongGameController, InfoPopupController& infoPopupController,
                               LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);

    // Adapts the bar to the platform; once, after the command engine has started.
    void init();
    // In every popup built so far, shows the sound button that matches the setting.
    void changeSoundButtonsStates();

private:
    void restart();
    void pause();
    void info();
    void leaveGame();

    fw::AchievementPublisher& _achievementPublisher;
    fw::SoundService& _soundService;
    MahjongGameTimerController& _mahjongGameTimerController;
    MahjongGameController& _mahjongGameController;
    InfoPopupController& _infoPopupController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
};

}  // namespace mj
