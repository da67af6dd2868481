#include "mahjong/controller/MahjongGameController.h"

#include <algorithm>

#include "framework/view/domain/GameConstants.h"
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
#include "platform/display/Event.h"

namespace mj {

namespace {

using Key = MahjongCommands::Key;

constexpr const char* CLICK_SOUND = "ClickSFX";
constexpr const char* TEXTURE_PATH = "game/screens/mainScreen/mahjong/";

// Tiles side by side overlap by 4 units, one above the other by 5, and each
// layer up is drawn 4 units further left and 5 further up.
constexpr double OVERLAP_X = 4;
constexpr double OVERLAP_Y = 5;
// Board box: one tile step of the 58 x 72 normal background, and the play
// area it is fitted into.
constexpr double TILE_STEP_X = 58 - OVERLAP_X;
constexpr double TILE_STEP_Y = 72 - OVERLAP_Y;
constexpr double SIDE_MARGIN = 100;
constexpr double AVAILABLE_HEIGHT = 600;
constexpr double BOARD_CENTRE_X = 512;
constexpr double BOARD_CENTRE_Y = 397;

// Grid cells hold tile ids ("T...") or the one-letter codes "A" to "E".
bool isTileId(std::string_view cell) { return cell.size() > 1; }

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
      _mahjongGamePopups(mahjongGamePopups) {
    _mahjongGameTimerController.undoCallback([this] { undo(); });
    _mahjongGameTimerController.outOfTimeCallback([this] { outOfTime(); });
}

MahjongGameController::~MahjongGameController() {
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
    _currentLevel = levelIndex;

    const bool isFirstGame =
        _game.process(fw::GameCommand(MahjongCommands::IS_FIRST_GAME)).get(Key::IS_FIRST_GAME).truthy();
    const fw::CommandResult answer =
        _game.process(fw::GameCommand(MahjongCommands::START_LEVEL, {{Key::LEVEL_INDEX, levelIndex}}));

    const fw::Value level = answer.get(Key::LEVEL);
    if (level.isObject<MahjongLevel>()) {
        // Every caller clears the board first; one left behind would stay
        // on screen under the new one.
        if (boardContainer().numChildren() > 0) resetComponent();
        _mahjongMainComponent.setText(GameScreenNames::GAME_SCREEN_TITLE, "Level " + std::to_string(levelIndex + 1));
        // The board deals until a deal stands; the views are made once, for that deal.
        const auto& deal = level.as<MahjongLevel>();
        const MahjongBoardChange change = _board.start(
            {deal.levelDetail, deal.totalNumberOfTiles, deal.numberOfTiles, deal.numberOfPairs});
        createViews(answer.get(Key::MODE).toText());
        finalizeMahjongContainer(boardContainer());
        _mahjongGameTimerController.initialize();
        if (change.outcome != MahjongBoardOutcome::GO_ON) outOfMoves(change.outcome);
    }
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
    clearViews();
    _board.build(std::move(layout), faces);
    createViews(mode);
    finalizeMahjongContainer(boardContainer());
}

void MahjongGameController::createViews(const std::string& mode) {
    clearViews();
    platform::Container& container = boardContainer();
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    // Views are made in the scan order of their anchors, and the drawing
    // order is corrected cell by cell as the walk goes: a tile whose view is
    // not made yet counts as not placed.
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view cell = grid.read(l, r, c);
        if (isTileId(cell) && cell != grid.read(l, r, c - 1) && cell != grid.read(l, r - 1, c)) {
            addTile(_board.tile(cell), mode);
        }
        changeDepthOfTiles(l, r, c, container);
    });
}

std::shared_ptr<MahjongTile> MahjongGameController::addTile(const MahjongTileRecord& record, const std::string& mode,
                                                            int childIndex) {
    const MahjongTileId& id = record.id;
    const std::string path = TEXTURE_PATH;
    auto tile = std::make_shared<MahjongTile>(
        _mahjongMainComponent.texture(path + "state_normal"), _mahjongMainComponent.texture(path + "state_disabled"),
        _mahjongMainComponent.texture(path + "state_selected"),
        _mahjongMainComponent.texture(path + "pattern_" + std::to_string(id.face())), id.face(),
        mode == MahjongGameModes::MEMORY, _mahjongMainComponent.texture(path + "state_hint"));
    platform::Container& container = boardContainer();
    container.addChild(tile);
    tile->setIsToggle(true);
    tile->setLayer(id.layer());
    tile->setRow(id.row());
    tile->setColumn(id.column());

    const double w = tile->texture()->width();
    const double h = tile->texture()->height();
    tile->setPosition(id.column() * (w - OVERLAP_X) / 2 - id.layer() * OVERLAP_X,
                      id.row() * (h - OVERLAP_Y) / 2 - id.layer() * OVERLAP_Y);

    // The tile owns its listener, so the plain pointer never outlives the
    // tile; a shared one would keep the tile alive for ever.
    MahjongTile* view = tile.get();
    tile->addEventListener(platform::Event::TRIGGERED, [this, view](platform::Event&) { onTileClicked(*view); });
    // Feedback: a blocked tile answers a tap; the rules ignore it.
    tile->addEventListener(MahjongTile::BLOCKED_TAP, [this, view](platform::Event&) {
        if (_feedback) _feedback->tileBlocked(*view);
    });
    _tilesStorage.add(id.text(), tile);

    if (childIndex != -1) container.setChildIndex(*tile, childIndex);
    tile->setEnabled(record.enabled);
    return tile;
}

void MahjongGameController::changeDepthOfTiles(int layer, int row, int column, platform::Container& mahjongContainer) {
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    const std::string_view v = grid.read(layer, row, column);
    const std::string_view u = grid.read(layer, row, column - 1);
    // In a scan-order walk both cells belong to tiles placed already.
    if (!isTileId(v) || !isTileId(u) || u == v) return;
    const auto& tile = _tilesStorage.get(v);
    const auto& left = _tilesStorage.get(u);
    if (mahjongContainer.getChildIndex(*left) <= mahjongContainer.getChildIndex(*tile)) return;

    const int top = mahjongContainer.numChildren() - 1;
    mahjongContainer.setChildIndex(*tile, top);
    // Lift the tile's chain of right neighbours along with it, breadth first,
    // each tile again as often as a path reaches it, so that a tile reached
    // twice ends above the tiles lifted in between. Lifting a tile again
    // decides its place anew, so only its last lift in the walk counts; and
    // within one step of the walk only the last entry of a tile matters for
    // the order of the next step's last entries. Keeping each step's last
    // entries only gives the same order without walking every path, whose
    // number can double with each column of a staggered layout.
    std::vector<std::string> step = _helper.getRightNeighbours(grid, tile->layer(), tile->row(), tile->column());
    while (!step.empty()) {
        std::vector<std::string> next;
        for (std::size_t i = 0; i < step.size(); ++i) {
            const std::string& f = step[i];
            // A tile without a view is not placed yet; only a later entry of
            // the same tile in this step counts.
            const std::shared_ptr<MahjongTile>* lifted = _tilesStorage.find(f);
            if (!lifted || std::find(step.begin() + static_cast<std::ptrdiff_t>(i) + 1, step.end(), f) != step.end()) {
                continue;
            }
            mahjongContainer.setChildIndex(**lifted, top);
            for (std::string& right :
                 _helper.getRightNeighbours(grid, (*lifted)->layer(), (*lifted)->row(), (*lifted)->column())) {
                next.push_back(std::move(right));
            }
        }
        step = std::move(next);
    }
}

void MahjongGameController::finalizeMahjongContainer(platform::Container& mahjongContainer) {
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    if (grid.empty() || grid.rowCount(0) == 0) return;
    const double boxWidth = grid.columnCount(0, 0) / 2.0 * TILE_STEP_X;
    const double boxHeight = grid.rowCount(0) / 2.0 * TILE_STEP_Y + grid.layerCount() * OVERLAP_Y;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    const double availableWidth = fw::GameConstants::STAGE_WIDTH / fw::GameConstants::SCALE_X - SIDE_MARGIN;
    const double widthRatio = availableWidth / boxWidth;
    const double heightRatio = AVAILABLE_HEIGHT / boxHeight;
    const double ratio = widthRatio > heightRatio ? heightRatio : widthRatio;
    mahjongContainer.setScale(ratio);
    mahjongContainer.setPosition(BOARD_CENTRE_X - boxWidth * ratio / 2, BOARD_CENTRE_Y - boxHeight * ratio / 2);
}

int MahjongGameController::calculateChildIndex(int layer, int row, int column) {
    const platform::Container& container = boardContainer();
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    const int n = container.numChildren();
    int floor = 0;
    int ceiling = n;
    // Neighbours without a view yet (the second tile of a pair undo puts
    // back, while the first is placed) are not on the board for this.
    auto visit = [&](const MahjongNeighbours& ids, auto&& take) {
        for (const std::string& id : ids) {
            if (const auto* view = _tilesStorage.find(id)) take(container.getChildIndex(**view));
        }
    };
    const auto raise = [&](int index) { floor = std::max(floor, index); };
    const auto lower = [&](int index) { ceiling = std::min(ceiling, index); };
    visit(_helper.getUpperNeighbours(grid, layer, row, column), raise);
    visit(_helper.getLeftNeighbours(grid, layer, row, column), raise);
    visit(_helper.getLowerNeighbours(grid, layer, row, column), lower);
    visit(_helper.getRightNeighbours(grid, layer, row, column), lower);
    const int m = std::min(n - 1, ceiling);
    return n == 0 || m < floor ? -1 : m;
}

// --- play ----------------------------------------------------------------------

void MahjongGameController::onTileClicked(MahjongTile& tile) {
    _soundService.startPlayingSound(CLICK_SOUND);
    show(_board.select(MahjongTileId(tile.state(), tile.layer(), tile.row(), tile.column()).text()));
}

void MahjongGameController::undo() { show(_board.undo()); }

void MahjongGameController::hint() { show(_board.hint()); }

void MahjongGameController::shuffle(bool isUserAction) { show(_board.redeal(isUserAction)); }

void MahjongGameController::show(const MahjongBoardChange& change) {
    if (change.redealt) createViews(readMode());
    // Feedback: the pair is gone from the board's state; its views, as they
    // were tapped, leave the board now.
    if (_feedback && change.removed.size() == 2) {
        _feedback->pairRemoved(*_tilesStorage.get(change.removed[0].text()), *_tilesStorage.get(change.removed[1].text()));
    }
    for (const MahjongTileId& id : change.removed) {
        // The view leaves the board below; keep it alive to the end of the step.
        const std::shared_ptr<MahjongTile> view = _tilesStorage.get(id.text());
        _tilesStorage.remove(id.text());
        boardContainer().removeChild(*view, true);
    }
    if (!change.added.empty()) {
        const std::string mode = readMode();
        for (const MahjongTileId& id : change.added) {
            addTile(_board.tile(id.text()), mode, calculateChildIndex(id.layer(), id.row(), id.column()));
        }
    }
    for (const std::string& id : change.restyled) restyle(id);
    if (change.penalty > 0) _mahjongGameTimerController.addPenalty(change.penalty);

    if (change.outcome == MahjongBoardOutcome::COMPLETED) {
        levelCompleted();
    } else if (change.outcome != MahjongBoardOutcome::GO_ON) {
        outOfMoves(change.outcome);
    }
}

void MahjongGameController::restyle(const std::string& id) {
    MahjongTile& view = *_tilesStorage.get(id);
    view.setEnabled(_board.tile(id).enabled);
    view.setSelected(_board.isSelected(id));
    view.setIsHint(_board.isHint(id));
}

std::shared_ptr<MahjongTile> MahjongGameController::selectedTile() const {
    const auto& selected = _board.selectedTile();
    return selected ? _tilesStorage.get(selected->text()) : nullptr;
}

void MahjongGameController::resetComponent() {
    _board.clear();
    clearViews();
}

void MahjongGameController::clearViews() {
    _tilesStorage.clear();
    boardContainer().removeChildren(0, -1, true);
}

// --- outcomes ------------------------------------------------------------------

void MahjongGameController::outOfMoves(MahjongBoardOutcome outcome) {
    if (outcome == MahjongBoardOutcome::NO_MORE_MOVES) {
        _mahjongGamePopups.addPopupToQueue(NoMoreMovesPopupController::POPUP);
    } else {
        LevelFailedPopupController::open(_game, _mahjongGamePopups, _currentLevel);
    }
    _mahjongGameTimerController.stop();
}

void MahjongGameController::outOfTime() {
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
    if (currentTime < 60) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE);
    if (stars == 3) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::THREE_STARS);
    if (_board.levelCompletedWithoutShuffle()) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE);
    }
    if (_board.levelCompletedWithoutUndo()) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO);
    }
}

// --- helpers -------------------------------------------------------------------

platform::Container& MahjongGameController::boardContainer() const {
    return _mahjongMainComponent.container(GameScreenNames::MAHJONG_CONTAINER);
}

std::string MahjongGameController::readMode() const { return _game.read(MahjongProperty::MODE).toText(); }

}  // namespace mj
