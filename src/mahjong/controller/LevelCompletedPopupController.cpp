#include "mahjong/controller/LevelCompletedPopupController.h"

#include "mahjong/controller/SavingNotice.h"
#include "mahjong/model/domain/MahjongCommands.h"

namespace mj {

namespace {

using Key = MahjongCommands::Key;

constexpr const char* TIME_TEXT = "levelCompletedTimeTextField";
constexpr const char* BEST_TIME_TEXT = "levelCompletedBestTimeTextField";
constexpr const char* NEW_RECORD = "levelCompletedNewRecord";
constexpr const char* NOT_NEW_RECORD = "levelCompletedNotNewRecord";
constexpr const char* SAVING_NOTICE = "levelCompletedSavingNotice";
constexpr const char* NEXT_LEVEL_BUTTON = "levelCompletedNextLevelButtons";
// A prefix: open() appends 1 to 3, giving names such as levelCompletedStar1.
constexpr const char* STAR = "levelCompletedStar";
constexpr const char* STAR_FULL = "game/popups/levelCompleted/starFull";
constexpr const char* STAR_EMPTY = "game/popups/levelCompleted/starEmpty";

// The button row, x without and with the next-level button.
struct RowButton {
    const char* name;
    double xLastLevel;
    double x;
};
// Without the next-level button the row moves 39 or 40 units left. The sound-on and sound-off
// buttons share their x values, so either one fills the same slot.
constexpr RowButton BUTTON_ROW[] = {
    {"levelCompletedBackToMenuButtons", 370, 409}, {"levelCompletedRestartButtons", 448, 488},
    {"levelCompletedInfoButtons", 527, 567},       {"levelCompletedSoundOnButtons", 606, 646},
    {"levelCompletedSoundOffButtons", 606, 646},
};

}  // namespace

LevelCompletedPopupController::LevelCompletedPopupController(const MahjongPopupParts& parts)
    : MahjongPopupController(parts) {
    registerListenerForGuessClick();
}

void LevelCompletedPopupController::registerListenerForGuessClick() {
    registerCommonButtons(POPUP);
    _mahjongGamePopups.registerClickListener("levelCompletedNextLevelButtons", [this] { nextLevel(); });
}

void LevelCompletedPopupController::nextLevel() {
    // The board is empty and the clock reset since the completion; the button
    // is hidden after a mode's last level, so there is a next one.
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    _mahjongGameController.startLevel(_mahjongGameController.nextLevel());
}

void LevelCompletedPopupController::open(LayoutComponentAccess& popups, const fw::Value& result, int nextLevel) {
    popups.addPopupToQueue(POPUP);
    popups.setText(TIME_TEXT, "Time: " + colonTime(result.get(Key::CURRENT_TIME).toNumber()));

    const bool lastLevel = nextLevel == -1;
    // With a next level its button keeps the place the layout gives it.
    popups.setVisible(NEXT_LEVEL_BUTTON, !lastLevel);
    for (const RowButton& button : BUTTON_ROW) popups.setX(button.name, lastLevel ? button.xLastLevel : button.x);

    const bool isNewRecord = result.get(Key::IS_NEW_RECORD).truthy();
    if (!isNewRecord) popups.setText(BEST_TIME_TEXT, bestTimeText(result.get(Key::RECORD_TIME).toNumber()));
    popups.setVisible(NOT_NEW_RECORD, !isNewRecord);
    // A record the store could not keep is not announced as one.
    const fw::Value problem = result.get(Key::SAVING_PROBLEM);
    popups.setVisible(NEW_RECORD, isNewRecord && !problem.isText());
    popups.setVisible(SAVING_NOTICE, problem.isText());
    if (problem.isText()) popups.setText(SAVING_NOTICE, SavingNotice::text(problem.asText()));

    const int stars = static_cast<int>(result.get(Key::STARS).toNumber());
    for (int i = 1; i <= 3; ++i) popups.updateTexture(STAR + std::to_string(i), i <= stars ? STAR_FULL : STAR_EMPTY);
}

}  // namespace mj
