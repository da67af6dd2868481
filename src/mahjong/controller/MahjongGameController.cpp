/*
 * Runs a level by sending every change of the board down one path. A tap, an undo, a hint or a
 * re-deal asks _board for a change, and show passes it to the view, then to the clock, then to the
 * popup of its outcome. The clock calls back into undo and outOfTime, so these also run inside a
 * tick. A level start asks the game engine first, and the level in its answer fills the board, the
 * title and the clock.
 */
#include "mahjong/controller/MahjongGameController.h"

#include "mahjong/controller/LevelCompletedPopupController.h"
#include "mahjong/controller/LevelFailedPopupController.h"
#include "mahjong/controller/NoMoreMovesPopupController.h"
#include "mahjong/controller/NoMoreTimePopupController.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongLevel.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

namespace {

using Key = MahjongCommands::Key;

constexpr const char* CLICK_SOUND = "ClickSFX";

}  // namespace

// Members are built in the order the class declares them, whatever this list says. _board must
// stay declared before _view, which is constructed with it.
MahjongGameController::MahjongGameController(fw::GameStatisticsProcessor& gameStatisticsProcessor,
                                             fw::GameEngine& game, fw::SoundService& soundService,
                                             MahjongGameTimerController& mahjongGameTimerController,
                                             InfoPopupController& infoPopupController,
                                             LayoutComponentAccess& mahjongMainComponent,
                                             LayoutComponentAccess& mahjongGamePopups)
    : _gameStatisticsProcessor(gameStatisticsProcessor),
      _game(game),
      _soundService(soundService),
      _mahjongGameTimerController(mahjongGameTimerController),
      _infoPopupController(infoPopupController),
      _mahjongMainComponent(mahjongMainComponent),
      _mahjongGamePopups(mahjongGamePopups),
      _view(_board, mahjongMainComponent) {
    _view.onTap([this](const MahjongTileId& id) { onTileTapped(id); });
    // The clock has one slot for each action. A second controller on the same clock would replace
    // these two, and the destructor of either would empty them.
    _mahjongGameTimerController.undoCallback([this] { undo(); });
    _mahjongGameTimerController.outOfTimeCallback([this] { outOfTime(); });
}

MahjongGameController::~MahjongGameController() {
    // Both callbacks hold this, and the clock outlives the controller, so a later tick would call
    // into a destroyed object. The clock tests for an empty callback before it calls one.
    _mahjongGameTimerController.undoCallback(nullptr);
    _mahjongGameTimerController.outOfTimeCallback(nullptr);
    // A start-up that failed before the game screen was built leaves no
    // board to clear, and a destructor must not throw.
    if (_mahjongMainComponent.hasComponent(GameScreenNames::MAHJONG_CONTAINER)) resetComponent();
}

// --- level start -------------------------------------------------------------

void MahjongGameController::startLevel(int levelIndex) {
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
    _board.newLevel();
    // Set before the model answers, because the popups and the completion command take the level
    // from here. It changes even when no level object comes back.
    _currentLevel = levelIndex;

    const bool isFirstGame =
        _game.process(fw::GameCommand(MahjongCommands::IS_FIRST_GAME)).get(Key::IS_FIRST_GAME).truthy();
    const fw::CommandResult answer =
        _game.process(fw::GameCommand(MahjongCommands::START_LEVEL, {{Key::LEVEL_INDEX, levelIndex}}));

    const fw::Value level = answer.get(Key::LEVEL);
    // Without a level object the old board, title and clock stay as they are.
    if (level.isObject<MahjongLevel>()) {
        // Every caller clears the board first; one left behind would stay
        // on screen under the new one.
        if (_view.container().numChildren() > 0) resetComponent();
        // Indexes count from 0 and titles from 1: index 0 shows "Level 1".
        _mahjongMainComponent.setText(GameScreenNames::GAME_SCREEN_TITLE, "Level " + std::to_string(levelIndex + 1));
        // The board deals until a deal stands; the views are made once, for that deal.
        const auto& deal = level.as<MahjongLevel>();
        const MahjongBoardChange change = _board.start(
            {deal.levelDetail, deal.totalNumberOfTiles, deal.numberOfTiles, deal.numberOfPairs},
            fw::ArrayUtility::defaultRandom());
        _view.build(answer.get(Key::MODE).toText() == MahjongGameModes::MEMORY);
        _mahjongGameTimerController.initialize();
        // A deal can be over before the first tap. This comes after initialize, which starts the
        // clock, because outOfMoves has to stop it again behind the popup.
        if (change.outcome != MahjongBoardOutcome::GO_ON) outOfMoves(change.outcome);
    }
    // Comes last, because the tutorial stops the clock and hides the board that the steps above
    // have started and built.
    if (isFirstGame) showTutorial();
}

void MahjongGameController::showTutorial() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.stop();
    _infoPopupController.openButtonsInfo(true);
}

// --- board construction ------------------------------------------------------

void MahjongGameController::createBoard(MahjongLayoutDetail layout, const std::vector<int>& faces,
                                        const std::string& mode) {
    // The old views go first, then the model is built, then the new views are made from it. The
    // clock, the title and _currentLevel are left alone.
    _view.clear();
    _board.build(std::move(layout), faces);
    _view.build(mode == MahjongGameModes::MEMORY);
}

// --- play ----------------------------------------------------------------------

void MahjongGameController::onTileTapped(const MahjongTileId& id) {
    // The click sounds for each reported tap, before the board decides what the tap does.
    _soundService.startPlayingSound(CLICK_SOUND);
    show(_board.select(id));
}

// In CHASE the clock calls this too, at counts 20, 40, 60 and so on. A 20-second penalty keeps
// that rhythm: at 15 the count jumps to 35, and the undo still comes five ticks later, at 40
// instead of 20.
void MahjongGameController::undo() { show(_board.undo()); }

void MahjongGameController::hint() { show(_board.hint()); }

void MahjongGameController::shuffle(bool isUserAction) { show(_board.redeal(isUserAction, fw::ArrayUtility::defaultRandom())); }

void MahjongGameController::show(const MahjongBoardChange& change) {
    _view.apply(change);
    // Charged before the outcome is handled, so that levelCompleted sends a count that includes
    // it. In RACE a penalty does not end the level by itself: 290 plus 20 makes 310, and the next
    // tick finds 311 past the 300 seconds and calls outOfTime.
    if (change.penalty > 0) _mahjongGameTimerController.addPenalty(change.penalty);

    if (change.outcome == MahjongBoardOutcome::COMPLETED) {
        levelCompleted();
    } else if (change.outcome != MahjongBoardOutcome::GO_ON) {
        outOfMoves(change.outcome);
    }
}

void MahjongGameController::resetComponent() {
    // Model and views are cleared together; clearing one alone would leave tiles on screen that
    // the board no longer holds, or the reverse.
    _board.clear();
    _view.clear();
}

// --- outcomes ------------------------------------------------------------------

void MahjongGameController::outOfMoves(MahjongBoardOutcome outcome) {
    // Any outcome but NO_MORE_MOVES fails the level here, so callers must filter out GO_ON first,
    // as startLevel and show do.
    if (outcome == MahjongBoardOutcome::NO_MORE_MOVES) {
        _mahjongGamePopups.addPopupToQueue(NoMoreMovesPopupController::POPUP);
    } else {
        LevelFailedPopupController::open(_game, _mahjongGamePopups, _currentLevel);
    }
    // Stopping keeps the count, so a re-deal chosen in the popup goes on from the same second.
    _mahjongGameTimerController.stop();
}

void MahjongGameController::outOfTime() {
    // After a RACE tick the clock has already stopped itself; the reset matters when this is
    // called directly.
    _mahjongGameTimerController.reset();
    NoMoreTimePopupController::open(_game, _mahjongGamePopups, _currentLevel);
}

void MahjongGameController::levelCompleted() {
    const fw::CommandResult answer = _game.process(
        fw::GameCommand(MahjongCommands::LEVEL_COMPLETED, {{Key::LEVEL_INDEX, _currentLevel},
                                                           {Key::TOTAL_TIME, _mahjongGameTimerController.totalSeconds()}}));
    _nextLevel = static_cast<int>(answer.get(Key::NEXT_LEVEL).toNumber());
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.reset();

    const fw::Value result = answer.get(Key::RESULT);
    LevelCompletedPopupController::open(_mahjongGamePopups, result, _nextLevel);
    publishAchievements(result.get(Key::CURRENT_TIME).toNumber(), static_cast<int>(result.get(Key::STARS).toNumber()));
}

void MahjongGameController::publishAchievements(double currentTime, int stars) {
    // The limits are strict and independent: 59.9 seconds counts, 60 does not, and one level can
    // post all four statistics.
    if (currentTime < 60) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE);
    if (stars == 3) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::THREE_STARS);
    if (_board.levelCompletedWithoutShuffle()) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE);
    }
    if (_board.levelCompletedWithoutUndo()) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO);
    }
}

}  // namespace mj
