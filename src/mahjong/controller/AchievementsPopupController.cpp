/*
 * Fills a queued popup from the posted statistics, one earned and one not-earned picture per row.
 * Opening notes in _returnToPlay whether the board was showing, and closing reads that flag to
 * decide whether to bring back the game and its clock. The close button's listener lives as long
 * as the controller.
 */
#include "mahjong/controller/AchievementsPopupController.h"

#include <string>

#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/view/components/GameScreenNames.h"

namespace mj {

namespace {

// Row by row, in the popup's order.
constexpr const char* ROWS[] = {MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE,
                                MahjongGameStatistics::THREE_STARS,
                                MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE,
                                MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO};

}  // namespace

AchievementsPopupController::AchievementsPopupController(fw::AchievementPublisher& publisher,
                                                         fw::GameStatisticsProcessor& statistics,
                                                         MahjongGameTimerController& mahjongGameTimerController,
                                                         LayoutComponentAccess& mahjongMainComponent,
                                                         LayoutComponentAccess& mahjongGamePopups)
    : _publisher(publisher),
      _statistics(statistics),
      _mahjongGameTimerController(mahjongGameTimerController),
      _mahjongMainComponent(mahjongMainComponent),
      _mahjongGamePopups(mahjongGamePopups) {
    _mahjongGamePopups.registerClickListener(CLOSE_BUTTON, [this] { close(); });
}

AchievementsPopupController::~AchievementsPopupController() {
    _publisher.removeAchievementsHandler(*this);
    // The listener holds this object, so an empty one replaces it before the object goes.
    _mahjongGamePopups.registerClickListener(CLOSE_BUTTON, {});
}

void AchievementsPopupController::publish(const std::string&) {}

// No statistics map, a missing entry or a value that is not a number all count as not earned; a
// count of 1 is enough, 0 is not.
bool AchievementsPopupController::earned(const char* statistic) const {
    const fw::MapPtr& counts = _statistics.gameStatistics();
    if (!counts) return false;
    auto found = counts->find(statistic);
    return found != counts->end() && found->second.isNumber() && found->second.asNumber() >= 1;
}

void AchievementsPopupController::displayAchievements() {
    // Read before the board is hidden below, since afterwards the answer would be false and
    // close() would leave the game hidden with its clock stopped.
    _returnToPlay = _mahjongMainComponent.isVisible(GameScreenNames::MAHJONG_CONTAINER);
    if (_returnToPlay) {
        _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
        _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
        _mahjongGameTimerController.stop();
    }
    _mahjongGamePopups.addPopupToQueue(POPUP);
    // Component names count rows from 1, so THREE_STARS, second in ROWS, switches
    // achievementsPopupEarned2 and achievementsPopupNotEarned2. The two get opposite values, so
    // one of them shows.
    for (int row = 1; const char* statistic : ROWS) {
        const bool has = earned(statistic);
        _mahjongGamePopups.setVisible("achievementsPopupEarned" + std::to_string(row), has);
        _mahjongGamePopups.setVisible("achievementsPopupNotEarned" + std::to_string(row), !has);
        ++row;
    }
}

void AchievementsPopupController::close() {
    _mahjongGamePopups.removePopupFromQueue(POPUP);
    if (!_returnToPlay) return;
    // Cleared before the game comes back, so a further close without a new opening does not start
    // the clock again.
    _returnToPlay = false;
    _mahjongGameTimerController.start();
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
}

}  // namespace mj
