#include "mahjong/controller/NoMoreMovesPopupController.h"

#include <cstdint>

#include "framework/date/ConvertMsToTime.h"
#include "mahjong/model/domain/MahjongCommands.h"

namespace mj {

NoMoreMovesPopupController::NoMoreMovesPopupController(fw::GameEngine& game, fw::SoundService& soundService,
                                                       MahjongGameTimerController& mahjongGameTimerController,
                                                       MahjongGameController& mahjongGameController,
                                                       ChooseLevelController& chooseLevelController,
                                                       InfoPopupController& infoPopupController,
                                                       LayoutComponentAccess& mahjongMainComponent,
                                                       LayoutComponentAccess& mahjongGamePopups)
    : MahjongPopupController(soundService, mahjongGameTimerController, mahjongGameController, chooseLevelController,
                             infoPopupController, mahjongMainComponent, mahjongGamePopups),
      _game(game) {
    registerListenerForGuessClick();
}

void NoMoreMovesPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("noMoreMovesYesButton", [this] { shuffle(); });
    _mahjongGamePopups.registerClickListener("noMoreMovesNoButton", [this] { giveUp(); });
}

void NoMoreMovesPopupController::shuffle() {
    _mahjongGameTimerController.start();
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGameController.shuffle(true);
}

void NoMoreMovesPopupController::giveUp() {
    _mahjongGameTimerController.reset();
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGamePopups.addPopupToQueue(LEVEL_FAILED_POPUP);
    const fw::GameCommand levelFailed(MahjongCommands::LEVEL_FAILED,
                                      {{"levelIndex", _mahjongGameController.currentLevel()}});
    const fw::Value result = _game.process(levelFailed).get("result");
    constexpr const char* textField = "levelFailedPopupTextField";
    const bool hasRecord = result.get("previousRecordTime").truthy();
    if (hasRecord) {
        const auto ms = static_cast<std::int64_t>(result.get("recordTime").toNumber() * 1000);
        const std::string time = fw::ConvertMsToTime::getDuration(ms, fw::ConvertMsToTime::SHOW_COLON).string;
        _mahjongGamePopups.setText(textField, "Your best time is " + time);
    }
    _mahjongGamePopups.setVisible(textField, hasRecord);
}

}  // namespace mj
