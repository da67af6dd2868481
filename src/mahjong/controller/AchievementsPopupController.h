#pragma once
// The game's own achievements view, for platforms without a games-services
// screen of their own (desktop, web): the application registers it as the
// achievement publisher's handler where no games-services processor did, so
// the achievements button opens it. It shows the four achievements and
// whether this installation has earned each, read from the statistics the
// board posts; publishing has nowhere to go, the statistics being the record.
//
// Opened during play it pauses the level as the help does (board and bar
// hidden, clock stopped); closing it returns to play.

#include "framework/achievements/AchievementHandler.h"
#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/GameStatisticsProcessor.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class AchievementsPopupController final : public fw::AchievementHandler {
public:
    static constexpr const char* POPUP = "achievementsPopup";
    static constexpr const char* CLOSE_BUTTON = "achievementsPopupCloseButtons";

    // All must outlive the controller; it takes itself off the publisher
    // when it goes.
    AchievementsPopupController(fw::AchievementPublisher& publisher, fw::GameStatisticsProcessor& statistics,
                                MahjongGameTimerController& mahjongGameTimerController,
                                LayoutComponentAccess& mahjongMainComponent, LayoutComponentAccess& mahjongGamePopups);
    ~AchievementsPopupController() override;
    AchievementsPopupController(const AchievementsPopupController&) = delete;
    AchievementsPopupController& operator=(const AchievementsPopupController&) = delete;

    void publish(const std::string& name) override;
    void displayAchievements() override;

    // Whether the statistic behind an achievement has been posted.
    bool earned(const char* statistic) const;

private:
    void close();

    fw::AchievementPublisher& _publisher;
    fw::GameStatisticsProcessor& _statistics;
    MahjongGameTimerController& _mahjongGameTimerController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
    // Opened from the running level: closing starts the clock and shows the board.
    bool _returnToPlay = false;
};

}  // namespace mj
