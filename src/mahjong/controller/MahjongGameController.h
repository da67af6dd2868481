#pragma once
// Runs a level from its start to its end: builds and layers the board from
// the level's layout and deal, guarantees a first move, shows the first-game
// tutorial, handles taps on tiles (select, unselect, match and remove), undo,
// hint and re-deal, notices an empty board, a board without moves and the
// end of the RACE time, fills the outcome popups and posts the statistics.
//
// It owns all board state of the running level. The state is rebuilt at
// every level start and re-deal and cleared when the player leaves the level.

#include <memory>
#include <string>
#include <vector>

#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/engine/GameEngine.h"
#include "framework/sounds/SoundService.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/view/feedback/BoardFeedback.h"
#include "mahjong/controller/domain/LayoutComponentAccess.h"
#include "mahjong/controller/domain/MahjongTilesStorage.h"
#include "mahjong/controller/helper/MahjongBoardHelper.h"
#include "mahjong/controller/helper/MahjongLayoutDetail.h"
#include "mahjong/model/domain/MahjongLevel.h"
#include "mahjong/view/components/MahjongTile.h"

namespace mj {

class MahjongGameController {
public:
    // A tile as undo puts it back: face and anchor.
    struct HistoryTile {
        int state;
        int layer;
        int row;
        int column;
    };
    struct HistoryEntry {
        HistoryTile tile1;  // selected first
        HistoryTile tile2;  // tapped second
    };

    static constexpr int HINT_PENALTY = 10;
    static constexpr int SHUFFLE_PENALTY = 20;
    // Re-deals tried in a row for a first move. Sound level data needs a few
    // dozen at most; data that can never show a move ends in the out-of-moves
    // popup instead of hanging the game.
    static constexpr int MAX_REDEALS = 10000;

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

    // What the board shows and plays around the rules; none by default.
    // It must outlive the controller.
    void setFeedback(BoardFeedback* feedback) { _feedback = feedback; }

    int currentLevel() const { return _currentLevel; }
    // The level to play after the last completed one, or -1 after a mode's last.
    int nextLevel() const { return _nextLevel; }

    // The running level's state, read by tests and the scripted driver.
    const MahjongLayoutDetail& layoutDetail() const { return _layoutDetail; }
    const MahjongEnabledTiles& enabledTiles() const { return _enabledTiles; }
    const MahjongTilesStorage& tilesStorage() const { return _tilesStorage; }
    const std::vector<HistoryEntry>& history() const { return _history; }
    const std::shared_ptr<MahjongTile>& selectedTile() const { return _selectedTile; }
    bool levelCompletedWithoutShuffle() const { return _levelCompletedWithoutShuffle; }
    bool levelCompletedWithoutUndo() const { return _levelCompletedWithoutUndo; }

    // Board construction, public for its tests.
    void createBoard(const std::vector<int>& faces, const std::string& mode);
    std::shared_ptr<MahjongTile> addTile(int face, int layer, int row, int column, const std::string& mode,
                                         int childIndex = -1);
    void changeDepthOfTiles(int layer, int row, int column, platform::Container& mahjongContainer);
    void finalizeMahjongContainer(platform::Container& mahjongContainer);
    int calculateChildIndex(int layer, int row, int column);
    void processLayoutDetail(const MahjongLevel& level);

private:
    void onTileClicked(MahjongTile& tile);
    void removePair(MahjongTile& first, MahjongTile& second);
    void levelCompleted();
    void outOfMoves();
    void publishAchievements(double currentTime, int stars);
    void showTutorial();
    void redeal();
    void forgetHint();
    void showBestTime(const fw::Value& result, const char* textField);
    platform::Container& board() const;
    std::string readMode() const;

    fw::GameStatisticsProcessor& _gameStatisticsProcessor;
    fw::GameEngine& _game;
    fw::SoundService& _soundService;
    MahjongGameTimerController& _mahjongGameTimerController;
    InfoPopupController& _infoPopupController;
    LayoutComponentAccess& _mahjongMainComponent;
    LayoutComponentAccess& _mahjongGamePopups;
    MahjongBoardHelper _helper;
    BoardFeedback* _feedback = nullptr;

    // The running board. Undo does not restore any of these: it places the
    // pair again from the history, and a re-deal rebuilds all of them.
    MahjongLayoutDetail _layoutDetail;
    MahjongEnabledTiles _enabledTiles;
    MahjongTilesStorage _tilesStorage;
    std::shared_ptr<MahjongTile> _selectedTile;
    std::shared_ptr<MahjongTile> _hint1, _hint2;

    // Kept through re-deals; emptied at the level start.
    std::vector<HistoryEntry> _history;
    int _currentLevel = 0;
    int _nextLevel = -1;
    bool _levelCompletedWithoutShuffle = true;
    bool _levelCompletedWithoutUndo = true;
};

}  // namespace mj
