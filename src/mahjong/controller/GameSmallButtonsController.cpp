/*
 * Connects the game screen's button bar with the controllers that do the work and keeps the
 * popups' sound buttons in step with the sound service. Hint, undo, redo and shuffle go straight
 * to the game controller. Pause and help also go through leaveGame, which hides board and bar and
 * stops the clock, so whatever closes their popup has to undo all three.
 */
#include "mahjong/controller/GameSmallButtonsController.h"

#include "mahjong/view/components/GameScreenNames.h"

namespace mj {

namespace {

constexpr const char* ACHIEVEMENTS_BUTTON = "smallAchievementsButton";
// The buttons init moves. One added to the bar has to be listed here too, or it stays behind when
// the others shift.
constexpr const char* SHIFTED_BUTTONS[] = {"smallRestartButton",  "smallPauseButton",   "smallUndoButton",
                                           "smallNextStepButton", "smallShuffleButton", "smallInfoButton",
                                           "smallRedoButton"};

struct SoundPair {
    const char* on;
    const char* off;
};
// One entry for each popup with sound buttons; a popup left out would keep showing whatever its
// layout starts with.
constexpr SoundPair SOUND_PAIRS[] = {
    {"gamePausedPopupSoundOnButtons", "gamePausedPopupSoundOffButtons"},
    {"noMoreMovesSoundOnButtons", "noMoreMovesSoundOffButtons"},
    {"noMoreTimeSoundOnButtons", "noMoreTimeSoundOffButtons"},
    {"levelFailedPopupSoundOnButtons", "levelFailedPopupSoundOffButtons"},
    {"levelCompletedSoundOnButtons", "levelCompletedSoundOffButtons"},
};

}  // namespace

GameSmallButtonsController::GameSmallButtonsController(
    fw::AchievementPublisher& achievementPublisher, fw::SoundService& soundService,
    MahjongGameTimerController& mahjongGameTimerController, MahjongGameController& mahjongGameController,
    InfoPopupController& infoPopupController, LayoutComponentAccess& mahjongMainComponent,
    LayoutComponentAccess& mahjongGamePopups)
    : _achievementPublisher(achievementPublisher),
      _soundService(soundService),
      _mahjongGameTimerController(mahjongGameTimerController),
      _mahjongGameController(mahjongGameController),
      _infoPopupController(infoPopupController),
      _mahjongMainComponent(mahjongMainComponent),
      _mahjongGamePopups(mahjongGamePopups) {
    _mahjongMainComponent.registerClickListener("smallNextStepButton", [this] { _mahjongGameController.hint(); });
    _mahjongMainComponent.registerClickListener("smallUndoButton", [this] { _mahjongGameController.undo(); });
    _mahjongMainComponent.registerClickListener("smallRedoButton", [this] { _mahjongGameController.redo(); });
    _mahjongMainComponent.registerClickListener("smallShuffleButton", [this] { _mahjongGameController.shuffle(true); });
    _mahjongMainComponent.registerClickListener("smallRestartButton", [this] { restart(); });
    _mahjongMainComponent.registerClickListener("smallPauseButton", [this] { pause(); });
    _mahjongMainComponent.registerClickListener("smallInfoButton", [this] { info(); });
    _mahjongMainComponent.registerClickListener(ACHIEVEMENTS_BUTTON,
                                                [this] { _achievementPublisher.displayAchievements(); });
}

// The shift is added to the present position, so this must run just once where achievements are
// unsupported: a button at x 100 moves to 128, and a second call would take it to 156.
void GameSmallButtonsController::init() {
    if (_achievementPublisher.isSupported()) return;
    _mahjongMainComponent.setVisible(ACHIEVEMENTS_BUTTON, false);
    for (const char* button : SHIFTED_BUTTONS) {
        _mahjongMainComponent.setX(button, _mahjongMainComponent.x(button) + SHIFT_WITHOUT_ACHIEVEMENTS);
    }
}

void GameSmallButtonsController::changeSoundButtonsStates() {
    const bool soundOn = !_soundService.isSoundOff();
    for (const SoundPair& pair : SOUND_PAIRS) {
        // A popup that has not been built has no such buttons yet. The check on the first name
        // stands for both, so the two must be built together.
        if (!_mahjongGamePopups.hasComponent(pair.on)) continue;
        _mahjongGamePopups.setVisible(pair.on, soundOn);
        _mahjongGamePopups.setVisible(pair.off, !soundOn);
    }
}

// The board and bar are shown and the old run is cleared away before the level starts again. The
// level number is read after resetComponent, so that call has to leave it intact.
void GameSmallButtonsController::restart() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
    _mahjongGameTimerController.stop();
    _mahjongGameController.resetComponent();
    _mahjongGameController.startLevel(_mahjongGameController.currentLevel());
}

void GameSmallButtonsController::pause() {
    _mahjongGamePopups.addPopupToQueue("gamePausedPopup");
    // Comes after the popup is queued, because buttons that do not exist yet are skipped and would
    // miss the current setting.
    changeSoundButtonsStates();
    leaveGame();
}

void GameSmallButtonsController::info() {
    leaveGame();
    // Passing true tells the help that it was opened from play, so closing it starts the clock and
    // shows the game again. With false, board and bar would stay hidden.
    _infoPopupController.openInfo(true);
}

void GameSmallButtonsController::leaveGame() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.stop();
}

}  // namespace mj
