/*
 * Runs the mode screen: it sends the chosen mode to the engine, then opens the level screen or
 * goes straight into the saved level. The winnable-deals switch, the continue button and the
 * saving notice are not cached here; each refresh reads the stores and the storage again. Both
 * ways forward go through sendMode first, because the request for a page of levels carries no mode
 * and relies on the one the engine holds.
 */
#include "mahjong/controller/ChooseModeController.h"

#include "mahjong/controller/SavingNotice.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongGameModes.h"

namespace mj {

ChooseModeController::ChooseModeController(fw::GameEngine& game, ChooseLevelController& chooseLevelController,
                                           MahjongGameController& mahjongGameController,
                                           LayoutComponentAccess& mahjongModesComponent,
                                           LayoutComponentAccess& mahjongLevelsComponent,
                                           LayoutComponentAccess& mahjongMainComponent,
                                           WinnableDealsStore& winnableDeals, MahjongSavedLevelStore& savedLevels,
                                           const fw::Storage& storage)
    : _game(game),
      _chooseLevelController(chooseLevelController),
      _mahjongGameController(mahjongGameController),
      _mahjongModesComponent(mahjongModesComponent),
      _mahjongLevelsComponent(mahjongLevelsComponent),
      _mahjongMainComponent(mahjongMainComponent),
      _winnableDeals(winnableDeals),
      _savedLevels(savedLevels),
      _storage(storage) {
    registerListenerForGuessClick();
    // While the player was away a level may have been saved or finished and the state of the
    // storage may have changed, so both are read again on the return to this screen.
    _chooseLevelController.setModesShownListener([this] {
        showContinue();
        showSavingNotice();
    });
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
        // The listener keeps a view of the mode's name, not a copy, so the characters must live as
        // long as the listener.
        _mahjongModesComponent.registerClickListener(b.name, [this, mode = b.mode] { setMode(mode); });
    }
    // Each button of the switch shows the setting it stands for.
    _mahjongModesComponent.registerClickListener(WINNABLE_DEALS_ON_BUTTON, [this] { setWinnableDeals(false); });
    _mahjongModesComponent.registerClickListener(WINNABLE_DEALS_OFF_BUTTON, [this] { setWinnableDeals(true); });
    _mahjongModesComponent.registerClickListener(CONTINUE_LEVEL_BUTTON, [this] { continueLevel(); });
}

// Both buttons are set from one reading, so exactly one of the pair is visible.
void ChooseModeController::init() {
    const bool on = _winnableDeals.isOn();
    _mahjongModesComponent.setVisible(WINNABLE_DEALS_ON_BUTTON, on);
    _mahjongModesComponent.setVisible(WINNABLE_DEALS_OFF_BUTTON, !on);
    showContinue();
    showSavingNotice();
}

void ChooseModeController::showContinue() {
    const auto saved = _savedLevels.read();
    if (saved) {
        // The saved level counts from 0, so a stored 4 reads as "level 5".
        _mahjongModesComponent.setText(CONTINUE_LEVEL_BUTTON,
                                       "Continue " + saved->mode + " level " + std::to_string(saved->level + 1) + " (" +
                                           MahjongGameTimerController::clockText(saved->mode, saved->seconds) + ")");
    }
    // Button and subtitle share a place, so they are set to opposite states.
    _mahjongModesComponent.setVisible(CONTINUE_LEVEL_BUTTON, saved.has_value());
    _mahjongModesComponent.setVisible(SUBTITLE, !saved);
}

// The store is read again because the level may have gone since the button was drawn. If it has,
// or the engine does not take its mode, the mode screen stays and the button is redrawn from the
// store. Otherwise the level's page is worked out from its index: with six levels a page, index 13
// gives 13 / 6 + 1 = page 3.
void ChooseModeController::continueLevel() {
    const auto saved = _savedLevels.read();
    if (!saved || !sendMode(saved->mode)) {
        showContinue();
        return;
    }
    // The level screen behind it shows the level's page, where the
    // pause popup's menu button leads.
    _chooseLevelController.getLevel(saved->level / static_cast<int>(LevelPageData::LEVELS_PER_PAGE) + 1);
    // The level screen has been filled but stays hidden; the player goes directly to the game.
    _mahjongModesComponent.setVisible(false);
    _mahjongMainComponent.setVisible(true);
    _mahjongGameController.resumeLevel(*saved);
}

void ChooseModeController::showSavingNotice() {
    const auto problem = _storage.savingProblem();
    // Set on every call, so the line disappears once the storage reports no problem.
    _mahjongModesComponent.setVisible(SavingNotice::MODE_SCREEN, problem.has_value());
    if (problem) _mahjongModesComponent.setText(SavingNotice::MODE_SCREEN, SavingNotice::text(*problem));
}

void ChooseModeController::setWinnableDeals(bool on) {
    // Saved first, since init takes the switch's state from the store.
    _winnableDeals.save(on);
    init();
}

// The engine answers under the same key it was sent. A text that is not empty means the mode was
// taken; anything else counts as refused, and the callers then do not leave the mode screen.
bool ChooseModeController::sendMode(std::string_view mode) {
    using Key = MahjongCommands::Key;
    const fw::Value answer = _game.process(fw::GameCommand(MahjongCommands::SET_MODE, {{Key::MODE, mode}})).get(Key::MODE);
    return answer.isText() && !answer.asText().empty();
}

void ChooseModeController::setMode(std::string_view mode) {
    if (!sendMode(mode)) return;
    _mahjongLevelsComponent.setVisible(true);
    _mahjongModesComponent.setVisible(false);
    _chooseLevelController.getLevel(1);
}

}  // namespace mj
