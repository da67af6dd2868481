#include "mahjong/controller/MahjongGameController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/date/ConvertMsToTime.h"
#include "framework/view/domain/GameConstants.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/controller/domain/GameScreenNames.h"
#include "mahjong/controller/helper/MahjongRedeal.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "platform/display/Event.h"

namespace mj {

namespace {

constexpr const char* CLICK_SOUND = "ClickSFX";
constexpr const char* TEXTURE_PATH = "game/screens/mainScreen/mahjong/";

// Popups and their parts.
constexpr const char* LEVEL_COMPLETED = "levelCompleted";
constexpr const char* NO_MORE_MOVES = "noMoreMoves";
constexpr const char* LEVEL_FAILED_POPUP = "levelFailedPopup";
constexpr const char* NO_MORE_TIME = "noMoreTime";
constexpr const char* LEVEL_FAILED_TEXT = "levelFailedPopupTextField";
constexpr const char* NO_MORE_TIME_TEXT = "noMoreTimeTextField";
constexpr const char* TIME_TEXT = "levelCompletedTimeTextField";
constexpr const char* BEST_TIME_TEXT = "levelCompletedBestTimeTextField";
constexpr const char* NEW_RECORD = "levelCompletedNewRecord";
constexpr const char* NOT_NEW_RECORD = "levelCompletedNotNewRecord";
constexpr const char* NEXT_LEVEL_BUTTON = "levelCompletedNextLevelButtons";
constexpr const char* STAR = "levelCompletedStar";
constexpr const char* STAR_FULL = "game/popups/levelCompleted/starFull";
constexpr const char* STAR_EMPTY = "game/popups/levelCompleted/starEmpty";

// The completion popup's button row, x without and with the next-level button.
struct RowButton {
    const char* name;
    double xLastLevel;
    double x;
};
constexpr RowButton BUTTON_ROW[] = {
    {"levelCompletedBackToMenuButtons", 370, 409}, {"levelCompletedRestartButtons", 448, 488},
    {"levelCompletedInfoButtons", 527, 567},       {"levelCompletedSoundOnButtons", 606, 646},
    {"levelCompletedSoundOffButtons", 606, 646},
};

// Board box: one tile step, and the play area it is fitted into.
constexpr double TILE_STEP_X = 54;
constexpr double TILE_STEP_Y = 67;
constexpr double LAYER_STEP_Y = 5;
constexpr double SIDE_MARGIN = 100;
constexpr double AVAILABLE_HEIGHT = 600;
constexpr double BOARD_CENTRE_X = 512;
constexpr double BOARD_CENTRE_Y = 397;

// Grid cells hold tile ids ("T...") or the one-letter codes "A" to "E".
bool isTileId(std::string_view cell) { return cell.size() > 1; }

std::string colonTime(double seconds) {
    return fw::ConvertMsToTime::getDuration(static_cast<std::int64_t>(seconds * 1000), fw::ConvertMsToTime::SHOW_COLON)
        .string;
}

MahjongGameController::HistoryTile historyTile(const MahjongTile& tile) {
    return {tile.state(), tile.layer(), tile.row(), tile.column()};
}

std::shared_ptr<MahjongTile> shared(MahjongTile& tile) {
    return std::static_pointer_cast<MahjongTile>(tile.shared_from_this());
}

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
    _levelCompletedWithoutShuffle = true;
    _levelCompletedWithoutUndo = true;
    _history.clear();
    forgetHint();
    _currentLevel = levelIndex;

    const bool isFirstGame =
        _game.process(fw::GameCommand(MahjongCommands::IS_FIRST_GAME)).get("isFirstGame").truthy();
    const fw::CommandResult answer =
        _game.process(fw::GameCommand(MahjongCommands::START_LEVEL, {{"levelIndex", levelIndex}}));

    const fw::Value level = answer.get("level");
    if (level.isObject<MahjongLevel>()) {
        // Every caller clears the board first; one left behind would stay
        // on screen under the new one.
        if (board().numChildren() > 0) resetComponent();
        _mahjongMainComponent.setText(GameScreenNames::GAME_SCREEN_TITLE, "Level " + std::to_string(levelIndex + 1));
        const MahjongLevel& record = level.as<MahjongLevel>();
        processLayoutDetail(record);
        createBoard(_helper.shuffleTiles(record.totalNumberOfTiles, record.numberOfTiles, record.numberOfPairs),
                    answer.get("mode").toText());
        _mahjongGameTimerController.initialize();
        if (!_helper.isNextMovePossible(_enabledTiles)) {
            shuffle(false);
            // Only level data that breaks the deal's pairing rules, or has
            // fewer than two free tiles, gets here.
            if (!_helper.isNextMovePossible(_enabledTiles)) outOfMoves();
        }
    }
    if (isFirstGame) showTutorial();
}

void MahjongGameController::processLayoutDetail(const MahjongLevel& level) {
    _layoutDetail = MahjongLayoutDetail::parse(level.levelDetail);
}

void MahjongGameController::showTutorial() {
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, false);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.stop();
    _infoPopupController.openButtonsInfo(true);
}

// --- board construction ------------------------------------------------------

void MahjongGameController::createBoard(const std::vector<int>& faces, const std::string& mode) {
    _enabledTiles.clear();
    _tilesStorage.clear();
    platform::Container& container = board();
    std::size_t next = 0;
    _layoutDetail.forEachCell([&](int l, int r, int c) {
        if (_layoutDetail.read(l, r, c) == MahjongLayoutDetail::ANCHOR) {
            if (next == faces.size()) {
                throw std::logic_error("A deal of " + std::to_string(faces.size()) + " faces for a layout with more tiles");
            }
            addTile(faces[next++], l, r, c, mode);
        }
        changeDepthOfTiles(l, r, c, container);
    });
    finalizeMahjongContainer(container);
}

std::shared_ptr<MahjongTile> MahjongGameController::addTile(int face, int layer, int row, int column,
                                                            const std::string& mode, int childIndex) {
    const std::string path = TEXTURE_PATH;
    auto tile = std::make_shared<MahjongTile>(
        _mahjongMainComponent.texture(path + "state_normal"), _mahjongMainComponent.texture(path + "state_disabled"),
        _mahjongMainComponent.texture(path + "state_selected"),
        _mahjongMainComponent.texture(path + "pattern_" + std::to_string(face)), face, mode == MahjongGameModes::MEMORY,
        _mahjongMainComponent.texture(path + "state_hint"));
    platform::Container& container = board();
    container.addChild(tile);
    tile->setIsToggle(true);
    tile->setLayer(layer);
    tile->setRow(row);
    tile->setColumn(column);

    const double w = tile->texture()->width();
    const double h = tile->texture()->height();
    tile->setPosition(column * (w - 4) / 2 - layer * 4, row * (h - 5) / 2 - layer * 5);

    // The tile owns its listener, so the plain pointer never outlives the
    // tile; a shared one would keep the tile alive for ever.
    MahjongTile* view = tile.get();
    tile->addEventListener(platform::Event::TRIGGERED, [this, view](platform::Event&) { onTileClicked(*view); });
    // Feedback: a blocked tile answers a tap; the rules ignore it.
    tile->addEventListener(MahjongTile::BLOCKED_TAP, [this, view](platform::Event&) {
        if (_feedback) _feedback->tileBlocked(*view);
    });

    const MahjongTileId id(face, layer, row, column);
    _tilesStorage.add(id.text(), tile);
    _layoutDetail.writeFootprint(layer, row, column, id.text());

    if (childIndex != -1) container.setChildIndex(*tile, childIndex);

    // A tile starts disabled and is enabled when free; deciding once spares
    // the view a change of look on every tile of a build.
    const bool free = _helper.isFree(_layoutDetail, layer, row, column);
    tile->setEnabled(free);
    if (free) _enabledTiles.push_back(id);
    return tile;
}

void MahjongGameController::changeDepthOfTiles(int layer, int row, int column, platform::Container& mahjongContainer) {
    const std::string_view v = _layoutDetail.read(layer, row, column);
    const std::string_view u = _layoutDetail.read(layer, row, column - 1);
    // In a scan-order walk a left cell that is occupied already holds the id
    // of a tile placed earlier.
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
    std::vector<std::string> step = _helper.getRightNeighbours(_layoutDetail, tile->layer(), tile->row(), tile->column());
    while (!step.empty()) {
        std::vector<std::string> next;
        for (std::size_t i = 0; i < step.size(); ++i) {
            const std::string& f = step[i];
            // Codes stand for tiles not placed yet; only a later entry of the
            // same tile in this step counts.
            if (!isTileId(f) || std::find(step.begin() + static_cast<std::ptrdiff_t>(i) + 1, step.end(), f) != step.end()) {
                continue;
            }
            const auto& lifted = _tilesStorage.get(f);
            mahjongContainer.setChildIndex(*lifted, top);
            for (std::string& right :
                 _helper.getRightNeighbours(_layoutDetail, lifted->layer(), lifted->row(), lifted->column())) {
                next.push_back(std::move(right));
            }
        }
        step = std::move(next);
    }
}

void MahjongGameController::finalizeMahjongContainer(platform::Container& mahjongContainer) {
    if (_layoutDetail.empty() || _layoutDetail.rowCount(0) == 0) return;
    const double boxWidth = _layoutDetail.columnCount(0, 0) / 2.0 * TILE_STEP_X;
    const double boxHeight = _layoutDetail.rowCount(0) / 2.0 * TILE_STEP_Y + _layoutDetail.layerCount() * LAYER_STEP_Y;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    const double availableWidth = fw::GameConstants::STAGE_WIDTH / fw::GameConstants::SCALE_X - SIDE_MARGIN;
    const double widthRatio = availableWidth / boxWidth;
    const double heightRatio = AVAILABLE_HEIGHT / boxHeight;
    const double ratio = widthRatio > heightRatio ? heightRatio : widthRatio;
    mahjongContainer.setScale(ratio);
    mahjongContainer.setPosition(BOARD_CENTRE_X - boxWidth * ratio / 2, BOARD_CENTRE_Y - boxHeight * ratio / 2);
}

int MahjongGameController::calculateChildIndex(int layer, int row, int column) {
    const platform::Container& container = board();
    const int n = container.numChildren();
    auto indexOf = [&](const std::string& id) { return container.getChildIndex(*_tilesStorage.get(id)); };

    const MahjongNeighbours above = _helper.getUpperNeighbours(_layoutDetail, layer, row, column);
    const MahjongNeighbours left = _helper.getLeftNeighbours(_layoutDetail, layer, row, column);
    const MahjongNeighbours below = _helper.getLowerNeighbours(_layoutDetail, layer, row, column);
    const MahjongNeighbours right = _helper.getRightNeighbours(_layoutDetail, layer, row, column);
    int floor = 0;
    for (const auto* list : {&above, &left}) {
        for (const std::string& id : *list) floor = std::max(floor, indexOf(id));
    }
    int ceiling = n;
    for (const auto* list : {&below, &right}) {
        for (const std::string& id : *list) ceiling = std::min(ceiling, indexOf(id));
    }
    const int m = std::min(n - 1, ceiling);
    return n == 0 || m < floor ? -1 : m;
}

// --- play ----------------------------------------------------------------------

void MahjongGameController::onTileClicked(MahjongTile& tile) {
    _soundService.startPlayingSound(CLICK_SOUND);
    if (_hint1 && _hint1.get() != &tile && _hint2.get() != &tile) forgetHint();

    if (!_selectedTile) {
        _selectedTile = shared(tile);
    } else if (_selectedTile.get() == &tile) {
        _selectedTile = nullptr;
    } else if (MahjongBoardHelper::facesMatch(_selectedTile->state(), tile.state())) {
        removePair(*_selectedTile, tile);
    } else {
        _selectedTile->setSelected(false);
        _selectedTile = shared(tile);
    }
}

void MahjongGameController::removePair(MahjongTile& first, MahjongTile& second) {
    // Both views leave the board below; keep them alive to the end of the step.
    const std::shared_ptr<MahjongTile> s = shared(first);
    const std::shared_ptr<MahjongTile> t = shared(second);
    const std::string idS(_layoutDetail.read(s->layer(), s->row(), s->column()));
    const std::string idT(_layoutDetail.read(t->layer(), t->row(), t->column()));

    _layoutDetail.writeFootprint(s->layer(), s->row(), s->column(), MahjongLayoutDetail::EMPTY);
    _layoutDetail.writeFootprint(t->layer(), t->row(), t->column(), MahjongLayoutDetail::EMPTY);
    std::erase(_enabledTiles, MahjongTileId::parse(idS));
    std::erase(_enabledTiles, MahjongTileId::parse(idT));
    _helper.retestNeighbours(_layoutDetail, _tilesStorage, _enabledTiles, s->layer(), s->row(), s->column());
    _helper.retestNeighbours(_layoutDetail, _tilesStorage, _enabledTiles, t->layer(), t->row(), t->column());
    _history.push_back({historyTile(*s), historyTile(*t)});

    _tilesStorage.remove(idS);
    _tilesStorage.remove(idT);
    if (_hint1 == s || _hint1 == t || _hint2 == s || _hint2 == t) forgetHint();
    _selectedTile = nullptr;
    // Feedback: the pair is gone from the state; its views leave the board now.
    if (_feedback) _feedback->pairRemoved(*s, *t);
    board().removeChild(*s, true);
    board().removeChild(*t, true);

    if (board().numChildren() == 0) {
        levelCompleted();
    } else if (!_helper.isNextMovePossible(_enabledTiles)) {
        outOfMoves();
    }
}

void MahjongGameController::undo() {
    if (_history.empty()) return;
    _levelCompletedWithoutUndo = false;
    const std::string mode = readMode();
    const HistoryEntry entry = _history.back();
    _history.pop_back();
    for (const HistoryTile& t : {entry.tile1, entry.tile2}) {
        addTile(t.state, t.layer, t.row, t.column, mode, calculateChildIndex(t.layer, t.row, t.column));
    }
    for (const HistoryTile& t : {entry.tile1, entry.tile2}) {
        _helper.retestNeighbours(_layoutDetail, _tilesStorage, _enabledTiles, t.layer, t.row, t.column);
    }
    // A pair put back beside or on the selected tile can block it; a blocked
    // tile must not stay the first half of a pair.
    if (_selectedTile && !_selectedTile->isEnabled()) {
        _selectedTile->setSelected(false);
        _selectedTile = nullptr;
    }
}

void MahjongGameController::hint() {
    if (!_helper.isNextMovePossible(_enabledTiles)) return;
    if (_selectedTile) {
        _selectedTile->setSelected(false);
        _selectedTile = nullptr;
    }
    const MahjongPossibleMove move = _helper.nextPossibleMove(_enabledTiles);
    forgetHint();
    _hint1 = _tilesStorage.get(move.tile1.text());
    _hint2 = _tilesStorage.get(move.tile2.text());
    _hint1->setIsHint(true);
    _hint2->setIsHint(true);
    _mahjongGameTimerController.addPenalty(HINT_PENALTY);
}

void MahjongGameController::forgetHint() {
    if (_hint1) _hint1->setIsHint(false);
    if (_hint2) _hint2->setIsHint(false);
    _hint1 = nullptr;
    _hint2 = nullptr;
}

// --- re-deal -------------------------------------------------------------------

void MahjongGameController::shuffle(bool isUserAction) {
    redeal();
    if (isUserAction) {
        _levelCompletedWithoutShuffle = false;
        _mahjongGameTimerController.addPenalty(SHUFFLE_PENALTY);
    }
    if (_enabledTiles.size() > 1) {
        for (int tries = 1; tries < MAX_REDEALS && !_helper.isNextMovePossible(_enabledTiles); ++tries) redeal();
    }
}

void MahjongGameController::redeal() {
    MahjongRedealGrids grids = MahjongRedeal::redeal(_layoutDetail);
    resetComponent();
    _layoutDetail = std::move(grids.codeGrid);
    const std::string mode = readMode();
    platform::Container& container = board();
    grids.idGrid.forEachCell([&](int l, int r, int c) {
        // Placing a tile writes its id over its footprint's codes, so only
        // the first cell of each footprint still reads "A".
        if (_layoutDetail.read(l, r, c) == MahjongLayoutDetail::ANCHOR) {
            addTile(MahjongRedeal::faceAt(grids.idGrid, l, r, c), l, r, c, mode);
        }
        changeDepthOfTiles(l, r, c, container);
    });
}

void MahjongGameController::resetComponent() {
    _layoutDetail = MahjongLayoutDetail();
    _selectedTile = nullptr;
    _hint1 = nullptr;
    _hint2 = nullptr;
    _enabledTiles.clear();
    _tilesStorage.clear();
    board().removeChildren(0, -1, true);
}

// --- outcomes ------------------------------------------------------------------

void MahjongGameController::outOfMoves() {
    if (_enabledTiles.size() > 1) {
        _mahjongGamePopups.addPopupToQueue(NO_MORE_MOVES);
    } else {
        _mahjongGamePopups.addPopupToQueue(LEVEL_FAILED_POPUP);
        const fw::CommandResult answer =
            _game.process(fw::GameCommand(MahjongCommands::LEVEL_FAILED, {{"levelIndex", _currentLevel}}));
        showBestTime(answer.get("result"), LEVEL_FAILED_TEXT);
    }
    _mahjongGameTimerController.stop();
}

void MahjongGameController::outOfTime() {
    _mahjongGameTimerController.reset();
    _mahjongGamePopups.addPopupToQueue(NO_MORE_TIME);
    const fw::CommandResult answer =
        _game.process(fw::GameCommand(MahjongCommands::LEVEL_FAILED, {{"levelIndex", _currentLevel}}));
    showBestTime(answer.get("result"), NO_MORE_TIME_TEXT);
}

void MahjongGameController::showBestTime(const fw::Value& result, const char* textField) {
    const bool hasRecord = result.get("previousRecordTime").truthy();
    if (hasRecord) {
        _mahjongGamePopups.setText(textField, "Your best time is " + colonTime(result.get("recordTime").toNumber()));
    }
    _mahjongGamePopups.setVisible(textField, hasRecord);
}

void MahjongGameController::levelCompleted() {
    const fw::CommandResult answer = _game.process(fw::GameCommand(
        MahjongCommands::LEVEL_COMPLETED,
        {{"levelIndex", _currentLevel}, {"totalTime", _mahjongGameTimerController.totalSeconds()}}));
    _nextLevel = static_cast<int>(answer.get("nextLevel").toNumber());
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, false);
    _mahjongGameTimerController.reset();

    _mahjongGamePopups.addPopupToQueue(LEVEL_COMPLETED);
    const fw::Value result = answer.get("result");
    const double currentTime = result.get("currentTime").toNumber();
    _mahjongGamePopups.setText(TIME_TEXT, "Time: " + colonTime(currentTime));

    const bool lastLevel = _nextLevel == -1;
    // With a next level its button keeps the place the layout gives it.
    _mahjongGamePopups.setVisible(NEXT_LEVEL_BUTTON, !lastLevel);
    for (const RowButton& button : BUTTON_ROW) {
        _mahjongGamePopups.setX(button.name, lastLevel ? button.xLastLevel : button.x);
    }

    if (result.get("isNewRecord").truthy()) {
        _mahjongGamePopups.setVisible(NOT_NEW_RECORD, false);
        _mahjongGamePopups.setVisible(NEW_RECORD, true);
    } else {
        _mahjongGamePopups.setText(BEST_TIME_TEXT, "Your best time is " + colonTime(result.get("recordTime").toNumber()));
        _mahjongGamePopups.setVisible(NOT_NEW_RECORD, true);
        _mahjongGamePopups.setVisible(NEW_RECORD, false);
    }

    const int stars = static_cast<int>(result.get("stars").toNumber());
    for (int i = 1; i <= 3; ++i) {
        _mahjongGamePopups.updateTexture(STAR + std::to_string(i), i <= stars ? STAR_FULL : STAR_EMPTY);
    }
    publishAchievements(currentTime, stars);
}

void MahjongGameController::publishAchievements(double currentTime, int stars) {
    if (currentTime < 60) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_IN_ONE_MINUTE);
    if (stars == 3) _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::THREE_STARS);
    if (_levelCompletedWithoutShuffle) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_SHUFFLE);
    }
    if (_levelCompletedWithoutUndo) {
        _gameStatisticsProcessor.addGameStatistic(MahjongGameStatistics::LEVEL_COMPLETED_WITHOUT_UNDO);
    }
}

// --- helpers -------------------------------------------------------------------

platform::Container& MahjongGameController::board() const {
    return _mahjongMainComponent.container(GameScreenNames::MAHJONG_CONTAINER);
}

std::string MahjongGameController::readMode() const { return _game.read(MahjongProperty::MODE).toText(); }

}  // namespace mj
