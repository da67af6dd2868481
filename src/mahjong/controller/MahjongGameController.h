#pragma once
// A running level: starts it through the model, turns each tap the board
// view reports, and each undo, hint and re-deal, into an operation of the
// board model (MahjongBoard, which holds every rule), hands the board's
// answer to the board view (MahjongBoardView, which makes, orders and
// restyles the tile views), charges its penalty on the clock, opens the
// outcome popups, shows the first-game tutorial and posts the statistics.

#include <memory>
#include <string>
#include <vector>

#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/engine/GameEngine.h"
#include "framework/sounds/SoundService.h"
#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/board/MahjongBoardView.h"
#include "mahjong/view/components/LayoutComponentAccess.h"
#include "mahjong/view/feedback/BoardFeedback.h"

namespace mj {

class MahjongGameController {
public:
    // Sets the clock's undo and out-of-time actions to its own. Everything
    // handed in must outlive the controller.
    MahjongGameController(fw::GameStatisticsProcessor& gameStatisticsProcessor, fw::GameEngine& game,
                          fw::SoundService& soundService, MahjongGameTimerController& mahjongGameTimerController,
                          InfoPopupController& infoPopupController, LayoutComponentAccess& mahjongMainComponent,
                          LayoutComponentAccess& mahjongGamePopups);
    // Takes its tile views off the board: their tap listeners refer to it.
    ~MahjongGameController();
    MahjongGameController(const MahjongGameController&) = delete;
    MahjongGameController& operator=(const MahjongGameController&) = delete;

    void startLevel(int levelIndex);
    // Re-deals the tiles on the board; a user action costs 20 seconds and
    // the without-shuffle statistic.
    void shuffle(bool isUserAction = true);
    void undo();
    void hint();
    void outOfTime();
    // Clears the board; history, flags and level indexes stay.
    void resetComponent();
    // Which deals may stand at the level start and on re-deals (null: any
    // deal with a move).
    void setDealPolicy(std::unique_ptr<MahjongDealPolicy> policy) { _board.setDealPolicy(std::move(policy)); }

    // What the board shows and plays around the rules; none by default.
    // It must outlive the controller.
    void setFeedback(BoardFeedback* feedback) { _view.setFeedback(feedback); }

    int currentLevel() const { return _currentLevel; }
    // The level to play after the last completed one, or -1 after a mode's last.
    int nextLevel() const { return _nextLevel; }

    // The running level's rules and state, and the views shown for it; read
    // by tests and the scripted driver (the view also by start-up, which
    // fits the board to a new stage size).
    const MahjongBoard& board() const { return _board; }
    const MahjongBoardView& view() const { return _view; }
    MahjongBoardView& view() { return _view; }

    // Board construction, public for its tests: the board is built from the
    // layout with exactly these faces, without re-deals.
    void createBoard(MahjongLayoutDetail layout, const std::vector<int>& faces, const std::string& mode);

private:
    void onTileTapped(const MahjongTileId& id);
    // Brings the views in line with a change of the board, charges its
    // penalty and opens the popup of its outcome.
    void show(const MahjongBoardChange& change);
    void levelCompleted();
    void outOfMoves(MahjongBoardOutcome outcome);
    void publishAchievements(double currentTime, int stars);
    void showTutorial();

    fw::GameStatisticsProcessor& _gameStatisticsProcessor;
    fw::GameEngine& _game;
    fw::SoundService& _soundService;
    MahjongGameTimerController& _mahjongGameTimerController;
    InfoPopupController& _infoPopupController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
    MahjongBoard _board;
    MahjongBoardView _view;

    int _currentLevel = 0;
    int _nextLevel = -1;
};

}  // namespace mj
