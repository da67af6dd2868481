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
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/controller/MahjongLevelKeeper.h"
#include "mahjong/model/store/ModeHelpStore.h"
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
    // Takes up a level left in progress (read and checked by its store):
    // the board as it was, the clock at its count, and the pause popup
    // over the hidden board, or the no-more-moves popup where that was
    // open. The mode must already be set to the level's.
    void resumeLevel(const MahjongSavedLevel& saved);
    // The player gives up at the no-more-moves popup: the level fails.
    void giveUp();
    // Levels in play are kept in this store from now on, so that they
    // survive the process. It must outlive the controller.
    void keepLevelsIn(MahjongSavedLevelStore& store);
    // Re-deals the tiles on the board; a user action costs 20 seconds and
    // the without-shuffle statistic.
    void shuffle(bool isUserAction = true);
    void undo();
    // Takes the pair the last undo put back off the board again.
    void redo();
    void hint();
    void outOfTime();
    // Clears the board, and the level kept in the store; history, flags
    // and level indexes stay.
    void resetComponent();
    // Which deals may stand at the level start and on re-deals (null: any
    // deal with a move).
    void setDealPolicy(std::unique_ptr<MahjongDealPolicy> policy) { _board.setDealPolicy(std::move(policy)); }
    // Where a hint on a path that clears the board comes from (null: the
    // first pair in face order).
    void setHintSource(std::unique_ptr<MahjongHintSource> source) { _board.setHintSource(std::move(source)); }
    // Where the modes whose help has opened by itself are kept; with none
    // (the default) no help opens by itself but the first-game tutorial.
    // It must outlive the controller.
    void setModeHelp(ModeHelpStore* modeHelp) { _modeHelp = modeHelp; }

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
    // The first level started in a mode opens the mode's help over a hidden
    // board with the clock standing; closing it starts play.
    void showModeHelpOnFirstEntry(const std::string& mode, bool isFirstGame);
    // Where the player stands: the tiles left and the moves available.
    void showCounters();

    fw::GameStatisticsProcessor& _gameStatisticsProcessor;
    fw::GameEngine& _game;
    fw::SoundService& _soundService;
    MahjongGameTimerController& _mahjongGameTimerController;
    InfoPopupController& _infoPopupController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
    MahjongBoard _board;
    MahjongBoardView _view;
    ModeHelpStore* _modeHelp = nullptr;

    int _currentLevel = 0;
    int _nextLevel = -1;
    // Null until keepLevelsIn; after the board, which it reads.
    std::unique_ptr<MahjongLevelKeeper> _keeper;
};

}  // namespace mj
