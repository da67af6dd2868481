#include "mahjong/view/board/MahjongBoardView.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/view/domain/GameConstants.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "platform/display/Event.h"

namespace mj {

namespace {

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

MahjongBoardView::MahjongBoardView(const MahjongBoard& board, LayoutComponentAccess& screen)
    : _board(board), _screen(screen) {}

platform::Container& MahjongBoardView::container() const { return _screen.container(GameScreenNames::MAHJONG_CONTAINER); }

void MahjongBoardView::build(bool memoryMode) {
    _memoryMode = memoryMode;
    clear();
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    // Views are made in the scan order of their anchors, and the drawing
    // order is corrected cell by cell as the walk goes: a tile whose view is
    // not made yet counts as not placed.
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view cell = grid.read(l, r, c);
        if (isTileId(cell) && cell != grid.read(l, r, c - 1) && cell != grid.read(l, r - 1, c)) {
            addTile(_board.tile(cell));
        }
        changeDepthOfTiles(l, r, c);
    });
    fit();
}

std::shared_ptr<MahjongTile> MahjongBoardView::addTile(const MahjongTileRecord& record, int childIndex) {
    const MahjongTileId& id = record.id;
    const std::string path = TEXTURE_PATH;
    auto tile = std::make_shared<MahjongTile>(
        _screen.texture(path + "state_normal"), _screen.texture(path + "state_disabled"),
        _screen.texture(path + "state_selected"), _screen.texture(path + "pattern_" + std::to_string(id.face())), id,
        _memoryMode, _screen.texture(path + "state_hint"));
    platform::Container& board = container();
    board.addChild(tile);

    const double w = tile->texture()->width();
    const double h = tile->texture()->height();
    tile->setPosition(id.column() * (w - OVERLAP_X) / 2 - id.layer() * OVERLAP_X,
                      id.row() * (h - OVERLAP_Y) / 2 - id.layer() * OVERLAP_Y);

    // The tile owns its listeners, so the plain pointer never outlives the
    // tile; a shared one would keep the tile alive for ever.
    MahjongTile* view = tile.get();
    tile->addEventListener(platform::Event::TRIGGERED, [this, view](platform::Event&) {
        if (_onTap) _onTap(view->id());
    });
    // Feedback: a blocked tile answers a tap; the rules ignore it.
    tile->addEventListener(MahjongTile::BLOCKED_TAP, [this, view](platform::Event&) {
        if (_feedback) _feedback->tileBlocked(*view);
    });
    _tiles.insert_or_assign(id, tile);

    if (childIndex != -1) board.setChildIndex(*tile, childIndex);
    tile->setEnabled(record.enabled);
    return tile;
}

void MahjongBoardView::changeDepthOfTiles(int layer, int row, int column) {
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    platform::Container& board = container();
    const std::string_view v = grid.read(layer, row, column);
    const std::string_view u = grid.read(layer, row, column - 1);
    // In a scan-order walk both cells belong to tiles placed already.
    if (!isTileId(v) || !isTileId(u) || u == v) return;
    const auto& tile = this->tile(v);
    const auto& left = this->tile(u);
    if (board.getChildIndex(*left) <= board.getChildIndex(*tile)) return;

    const int top = board.numChildren() - 1;
    board.setChildIndex(*tile, top);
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
            const std::shared_ptr<MahjongTile>* lifted = find(f);
            if (!lifted || std::find(step.begin() + static_cast<std::ptrdiff_t>(i) + 1, step.end(), f) != step.end()) {
                continue;
            }
            board.setChildIndex(**lifted, top);
            for (std::string& right :
                 _helper.getRightNeighbours(grid, (*lifted)->layer(), (*lifted)->row(), (*lifted)->column())) {
                next.push_back(std::move(right));
            }
        }
        step = std::move(next);
    }
}

void MahjongBoardView::fit() {
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    if (grid.empty() || grid.rowCount(0) == 0) return;
    const double boxWidth = grid.columnCount(0, 0) / 2.0 * TILE_STEP_X;
    const double boxHeight = grid.rowCount(0) / 2.0 * TILE_STEP_Y + grid.layerCount() * OVERLAP_Y;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    const double availableWidth = fw::GameConstants::STAGE_WIDTH / fw::GameConstants::SCALE_X - SIDE_MARGIN;
    const double widthRatio = availableWidth / boxWidth;
    const double heightRatio = AVAILABLE_HEIGHT / boxHeight;
    const double ratio = widthRatio > heightRatio ? heightRatio : widthRatio;
    platform::Container& board = container();
    board.setScale(ratio);
    board.setPosition(BOARD_CENTRE_X - boxWidth * ratio / 2, BOARD_CENTRE_Y - boxHeight * ratio / 2);
}

int MahjongBoardView::calculateChildIndex(int layer, int row, int column) const {
    const platform::Container& board = container();
    const MahjongLayoutDetail& grid = _board.layoutDetail();
    const int n = board.numChildren();
    int floor = 0;
    int ceiling = n;
    // Neighbours without a view yet (the second tile of a pair undo puts
    // back, while the first is placed) are not on the board for this.
    auto visit = [&](const MahjongNeighbours& ids, auto&& take) {
        for (const std::string& id : ids) {
            if (const auto* view = find(id)) take(board.getChildIndex(**view));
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

void MahjongBoardView::apply(const MahjongBoardChange& change) {
    if (change.redealt) build(_memoryMode);
    // Feedback: the pair is gone from the board's state; its views, as they
    // were tapped, leave the board now.
    if (_feedback && change.removed.size() == 2) _feedback->pairRemoved(*tile(change.removed[0]), *tile(change.removed[1]));
    for (const MahjongTileId& id : change.removed) {
        // The view leaves the board below; keep it alive to the end of the step.
        const std::shared_ptr<MahjongTile> view = tile(id);
        _tiles.erase(id);
        container().removeChild(*view, true);
    }
    for (const MahjongTileId& id : change.added) {
        addTile(_board.tile(id), calculateChildIndex(id.layer(), id.row(), id.column()));
    }
    for (const MahjongBoardChange::TileStyle& style : change.restyled) restyle(style);
}

void MahjongBoardView::restyle(const MahjongBoardChange::TileStyle& style) {
    MahjongTile& view = *tile(style.id);
    view.setEnabled(style.enabled);
    view.setSelected(style.selected);
    view.setIsHint(style.hint);
}

void MahjongBoardView::clear() {
    _tiles.clear();
    container().removeChildren(0, -1, true);
}

const std::shared_ptr<MahjongTile>& MahjongBoardView::tile(std::string_view id) const {
    const auto* found = find(id);
    if (!found) throw std::out_of_range("No tile " + std::string(id) + " on the board");
    return *found;
}

const std::shared_ptr<MahjongTile>* MahjongBoardView::find(std::string_view id) const {
    const auto found = _tiles.find(id);
    return found == _tiles.end() ? nullptr : &found->second;
}

std::shared_ptr<MahjongTile> MahjongBoardView::selectedTile() const {
    const auto& selected = _board.selectedTile();
    return selected ? tile(*selected) : nullptr;
}

}  // namespace mj
