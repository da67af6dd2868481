#include "mahjong/controller/ChooseModeController.h"

#include "mahjong/controller/SavingNotice.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongGameModes.h"

namespace mj {

ChooseModeController::ChooseModeController(fw::GameEngine& game, ChooseLevelController& chooseLevelController,
                                           LayoutComponentAccess& mahjongModesComponent,
                                           LayoutComponentAccess& mahjongLevelsComponent,
                                           WinnableDealsStore& winnableDeals, const fw::Storage& storage)
    : _game(game),
      _chooseLevelController(chooseLevelController),
      _mahjongModesComponent(mahjongModesComponent),
      _mahjongLevelsComponent(mahjongLevelsComponent),
      _winnableDeals(winnableDeals),
      _storage(storage) {
    registerListenerForGuessClick();
}

void ChooseModeController::registerListenerForGuessClick() {
    struct Button {
        const char* name;
        std::string_view mode;
    };
    for (const Button& b : {Button{"normalModeButton", MahjongGameModes::NORMAL},
                            Button{"raceModeButton", MahjongGameModes::RACE},
                            Button{"chaseModeButton", MahjongGameModes::CHASE},
                            Button{"memoryModeButton", MahjongGameModes::MEMORY}}) {
        _mahjongModesComponent.registerClickListener(b.name, [this, mode = b.mode] { setMode(mode); });
    }
    // Each button of the switch shows the setting it stands for.
    _mahjongModesComponent.registerClickListener(WINNABLE_DEALS_ON_BUTTON, [this] { setWinnableDeals(false); });
    _mahjongModesComponent.registerClickListener(WINNABLE_DEALS_OFF_BUTTON, [this] { setWinnableDeals(true); });
}

void ChooseModeController::init() {
    const bool on = _winnableDeals.isOn();
    _mahjongModesComponent.setVisible(WINNABLE_DEALS_ON_BUTTON, on);
    _mahjongModesComponent.setVisible(WINNABLE_DEALS_OFF_BUTTON, !on);
    showSavingNotice();
}

void ChooseModeController::showSavingNotice() {
    const auto problem = _storage.savingProblem();
    _mahjongModesComponent.setVisible(SavingNotice::MODE_SCREEN, problem.has_value());
    if (problem) _mahjongModesComponent.setText(SavingNotice::MODE_SCREEN, SavingNotice::text(*problem));
}

void ChooseModeController::setWinnableDeals(bool on) {
    _winnableDeals.save(on);
    init();
}

void ChooseModeController::setMode(std::string_view mode) {
    using Key = MahjongCommands::Key;
    const fw::Value answer = _game.process(fw::GameCommand(MahjongCommands::SET_MODE, {{Key::MODE, mode}})).get(Key::MODE);
    if (!answer.isText() || answer.asText().empty()) return;
    _mahjongLevelsComponent.setVisible(true);
    _mahjongModesComponent.setVisible(false);
    _chooseLevelController.getLevel(1);
}

}  // namespace mj
