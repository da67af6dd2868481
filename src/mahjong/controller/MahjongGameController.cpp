#include "mahjong/controller/MahjongGameController.h"

#include "mahjong/controller/GamePausedPopupController.h"
#include "mahjong/controller/LevelCompletedPopupController.h"
#include "mahjong/controller/LevelFailedPopupController.h"
#include "mahjong/controller/NoMoreMovesPopupController.h"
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
    _mahjongGameTimerController.undoCallback([this] { undo(); });
    _mahjongGameTimerController.outOfTimeCallback([this] { outOfTime(); });
}

MahjongGameController::~MahjongGameController() {
    _mahjongGameTimerController.undoCallback(nullptr);
    _mahjongGameTimerController.outOfTimeCallback(nullptr);
    // The game ends (a quit): the level in play is written, and stays.
    _keeper.reset();
    // A start-up that failed before the game screen was built leaves no
    // board to clear, and a destructor must not throw.
    if (_mahjongMainComponent.hasComponent(GameScreenNames::MAHJONG_CONTAINER)) resetComponent();
}

void MahjongGameController::keepLevelsIn(MahjongSavedLevelStore& store) {
    _keeper = std::make_unique<MahjongLevelKeeper>(store, _game, _mahjongGameTimerController, _board);
}

// --- level start -------------------------------------------------------------

void MahjongGameController::startLevel(int levelIndex) {
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
    // Another level replaces the one kept, at once: a kill in the first
    // second must not bring the old one back.
    if (_keeper) _keeper->discard();
    _board.newLevel();
    _currentLevel = levelIndex;

    const bool isFirstGame =
        _game.process(fw::GameCommand(MahjongCommands::IS_FIRST_GAME)).get(Key::IS_FIRST_GAME).truthy();
    const fw::CommandResult answer =
        _game.process(fw::GameCommand(MahjongCommands::START_LEVEL, {{Key::LEVEL_INDEX, levelIndex}}));

    const fw::Value level = answer.get(Key::LEVEL);
    if (level.isObject<MahjongLevel>()) {
        // Every caller clears the board first; one left behind would stay
        // on screen under the new one.
        if (_view.container().numChildren() > 0) resetComponent();
        _mahjongMainComponent.setText(GameScreenNames::GAME_SCREEN_TITLE, "Level " + std::to_string(levelIndex + 1));
        // The board deals until a deal stands; the views are made once, for that deal.
        const auto& deal = level.as<MahjongLevel>();
        const MahjongBoardChange change = _board.start(
            {deal.levelDetail, deal.totalNumberOfTiles, deal.numberOfTiles, deal.numberOfPairs},
            fw::ArrayUtility::defaultRandom());
        _view.build(answer.get(Key::MODE).toText() == MahjongGameModes::MEMORY);
        showCounters();
        _mahjongGameTimerController.initialize();
        if (_keeper) _keeper->keep(levelIndex);
        if (change.outcome != MahjongBoardOutcome::GO_ON) outOfMoves(change.outcome);
        showModeHelpOnFirstEntry(answer.get(Key::MODE).toText(), isFirstGame);
    }
    if (isFirstGame) showTutorial();
}

void MahjongGameController::showModeHelpOnFirstEntry(const std::string& mode, bool isFirstGame) {
    if (!_modeHelp || _modeHelp->wasShown(mode)) return;
    _modeHelp->markShown(mode);
    // The very first level of an installation opens the tutorial in its
    // place, which stands for its mode's introduction: one popup of help on
    // a first start, and none on the restart that may follow.
    if (isFirstGame) return;
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.stop();
    _infoPopupController.openInfo(true);
}

void MahjongGameController::resumeLevel(const MahjongSavedLevel& saved) {
    _board.clear();
    _view.clear();
    _currentLevel = saved.level;
    _mahjongMainComponent.setText(GameScreenNames::GAME_SCREEN_TITLE, "Level " + std::to_string(saved.level + 1));
    _board.restore(MahjongLayoutDetail::parse(saved.catalogueLevel().levelDetail), saved.board);
    _view.build(saved.mode == MahjongGameModes::MEMORY);
    showCounters();
    _mahjongGameTimerController.resume(saved.seconds);
    if (_keeper) _keeper->keep(saved.level);
    const MahjongBoardOutcome outcome = _board.outcome();
    if (outcome != MahjongBoardOutcome::GO_ON) {
        outOfMoves(outcome);
        return;
    }
    // As the pause button leaves a level.
    _mahjongGamePopups.addPopupToQueue(GamePausedPopupController::POPUP);
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
}

void MahjongGameController::giveUp() {
    _mahjongGameTimerController.reset();
    if (_keeper) _keeper->discard();
    LevelFailedPopupController::open(_game, _mahjongGamePopups, LevelFailedPopupController::LEVEL_FAILED, _currentLevel);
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
    // A layout the board refuses leaves the board and its views as they were.
    _board.build(std::move(layout), faces);
    _view.build(mode == MahjongGameModes::MEMORY);
    showCounters();
}

// --- play ----------------------------------------------------------------------

void MahjongGameController::onTileTapped(const MahjongTileId& id) {
    _soundService.startPlayingSound(CLICK_SOUND);
    show(_board.select(id));
}

void MahjongGameController::undo() { show(_board.undo()); }

void MahjongGameController::redo() { show(_board.redo()); }

void MahjongGameController::hint() { show(_board.hint()); }

void MahjongGameController::shuffle(bool isUserAction) { show(_board.redeal(isUserAction, fw::ArrayUtility::defaultRandom())); }

void MahjongGameController::show(const MahjongBoardChange& change) {
    _view.apply(change);
    if (change.penalty > 0) _mahjongGameTimerController.addPenalty(change.penalty);
    showCounters();

    if (change.outcome == MahjongBoardOutcome::COMPLETED) {
        levelCompleted();
    } else if (change.outcome != MahjongBoardOutcome::GO_ON) {
        outOfMoves(change.outcome);
    }
}

void MahjongGameController::showCounters() {
    _mahjongMainComponent.setText(GameScreenNames::TILES_LEFT_TEXT, "Tiles " + std::to_string(_board.tilesLeft()));
    _mahjongMainComponent.setText(GameScreenNames::MOVES_AVAILABLE_TEXT,
                                  "Moves " + std::to_string(_board.movesAvailable()));
}

void MahjongGameController::resetComponent() {
    if (_keeper) _keeper->discard();
    _board.clear();
    _view.clear();
}

// --- outcomes ------------------------------------------------------------------

void MahjongGameController::outOfMoves(MahjongBoardOutcome outcome) {
    if (outcome == MahjongBoardOutcome::NO_MORE_MOVES) {
        _mahjongGamePopups.addPopupToQueue(NoMoreMovesPopupController::POPUP);
    } else {
        if (_keeper) _keeper->discard();
        LevelFailedPopupController::open(_game, _mahjongGamePopups, LevelFailedPopupController::LEVEL_FAILED, _currentLevel);
    }
    _mahjongGameTimerController.stop();
}

void MahjongGameController::outOfTime() {
    _mahjongGameTimerController.reset();
    if (_keeper) _keeper->discard();
    LevelFailedPopupController::open(_game, _mahjongGamePopups, LevelFailedPopupController::NO_MORE_TIME, _currentLevel);
}

void MahjongGameController::levelCompleted() {
    const fw::CommandResult answer = _game.process(
        fw::GameCommand(MahjongCommands::LEVEL_COMPLETED, {{Key::LEVEL_INDEX, _currentLevel},
                                                           {Key::TOTAL_TIME, _mahjongGameTimerController.totalSeconds()}}));
    if (_keeper) _keeper->discard();
    _nextLevel = static_cast<int>(answer.get(Key::NEXT_LEVEL).toNumber());
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.reset();

    const fw::Value result = answer.get(Key::RESULT);
    LevelCompletedPopupController::open(_mahjongGamePopups, result, _nextLevel);
    publishAchievements(result.get(Key::CURRENT_TIME).toNumber(), static_cast<int>(result.get(Key::STARS).toNumber()));
}

void MahjongGameController::publishAchievements(double currentTime, int stars) {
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
