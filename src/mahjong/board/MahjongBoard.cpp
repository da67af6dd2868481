/*
 * Runs a level on three structures that must agree: the grid, the tile records and the list of
 * enabled tiles. place and remove change them together, and the neighbour re-test then brings the
 * enabled states up to date. Operations note tiles whose look changes with touch, and finish turns
 * those notes into the answer for the views. Dealing repeats until dealStands agrees or a limit is
 * reached. For a new level newLevel is needed besides start, which leaves the history and the
 * statistics flags alone.
 */
#include "mahjong/board/MahjongBoard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "mahjong/board/MahjongRedeal.h"

namespace mj {

namespace {

// Face and anchor are enough for undo: place builds the id, the footprint and the enabled state
// again from them.
MahjongBoard::HistoryTile historyTile(const MahjongTileId& id) {
    return {id.face(), id.layer(), id.row(), id.column()};
}

}  // namespace

void MahjongBoard::newLevel() {
    _history.clear();
    _hint1.reset();
    _hint2.reset();
    _levelCompletedWithoutShuffle = true;
    _levelCompletedWithoutUndo = true;
}

MahjongBoardChange MahjongBoard::start(const MahjongDealSpec& deal, const UniformRandom& random) {
    build(MahjongLayoutDetail::parse(deal.layout),
          _helper.shuffleTiles(deal.totalNumberOfTiles, deal.numberOfTiles, deal.numberOfPairs, random));
    // One counter serves the first test and settle, so the policy's refusals are limited over the
    // whole start.
    int rejections = 0;
    if (!dealStands(rejections)) {
        redealOnce(random);
        settle(random, rejections);
    }
    MahjongBoardChange change;
    change.redealt = true;
    // Only level data that breaks the deal's pairing rules, or has fewer
    // than two free tiles, starts without a move.
    change.outcome = isNextMovePossible() ? MahjongBoardOutcome::GO_ON : stuckOutcome();
    return finish(change);
}

void MahjongBoard::build(MahjongLayoutDetail layout, const std::vector<int>& faces) {
    clear();
    _layoutDetail = std::move(layout);
    std::size_t next = 0;
    _layoutDetail.forEachCell([&](int l, int r, int c) {
        if (_layoutDetail.read(l, r, c) != MahjongLayoutDetail::ANCHOR) return;
        // With 4 faces and 5 anchors the fifth anchor throws, after four tiles are already placed.
        // Faces left over at the end are ignored.
        if (next == faces.size()) {
            throw std::logic_error("A deal of " + std::to_string(faces.size()) + " faces for a layout with more tiles");
        }
        place(faces[next++], l, r, c);
    });
}

MahjongTileId MahjongBoard::place(int face, int layer, int row, int column) {
    MahjongTileId id(face, layer, row, column);
    // The id goes into the grid before the free test and the record, so the three structures
    // describe the same tile.
    _layoutDetail.writeFootprint(layer, row, column, id.text());
    // Cells of tiles not placed yet still hold their codes, which block, so
    // the state decided here is already that of the finished board.
    const bool free = _helper.isFree(_layoutDetail, layer, row, column);
    _tiles.add(id, free);
    if (free) _enabledTiles.push_back(id);
    return id;
}

MahjongBoardChange MahjongBoard::select(std::string_view id) {
    const MahjongTileRecord* tapped = _tiles.find(id);
    return tapped ? select(tapped->id) : MahjongBoardChange();
}

MahjongBoardChange MahjongBoard::select(const MahjongTileId& id) {
    MahjongBoardChange change;
    const MahjongTileRecord* tapped = _tiles.find(id);
    if (!tapped || !tapped->enabled) return change;
    // A copy, because tapped points into the records, which remove changes.
    const MahjongTileId tile = tapped->id;
    // The two marks are set and reset together, so testing _hint1 also covers reading _hint2.
    // Tapping a tile of the hinted pair keeps the hint.
    if (_hint1 && !(*_hint1 == tile) && !(*_hint2 == tile)) forgetHint();

    if (!_selectedTile) {
        _selectedTile = tile;
        touch(tile);
    } else if (*_selectedTile == tile) {
        _selectedTile.reset();
        touch(tile);
    } else if (MahjongBoardHelper::facesMatch(_selectedTile->face(), tile.face())) {
        remove(*_selectedTile, tile, change);
    } else {
        // Both are noted: the old tile loses its selected look and the new one gains it.
        touch(*_selectedTile);
        touch(tile);
        _selectedTile = tile;
    }
    return finish(change);
}

MahjongBoardChange MahjongBoard::removePair(std::string_view first, std::string_view second) {
    const MahjongTileRecord* s = _tiles.find(first);
    const MahjongTileRecord* t = _tiles.find(second);
    if (!s || !t) {
        throw std::logic_error("Not two tiles of the board: " + std::string(first) + ", " + std::string(second));
    }
    return removePair(s->id, t->id);
}

MahjongBoardChange MahjongBoard::removePair(const MahjongTileId& first, const MahjongTileId& second) {
    if (!_tiles.find(first) || !_tiles.find(second) || first == second) {
        throw std::logic_error("Not two tiles of the board: " + first.text() + ", " + second.text());
    }
    MahjongBoardChange change;
    remove(first, second, change);
    return finish(change);
}

void MahjongBoard::remove(const MahjongTileId& first, const MahjongTileId& second, MahjongBoardChange& change) {
    // Copies: both may live in the records and marks that change below.
    const MahjongTileId s = first;
    const MahjongTileId t = second;
    // Both footprints are emptied before either re-test, so a tile touching both is judged on the
    // final grid.
    _layoutDetail.writeFootprint(s.layer(), s.row(), s.column(), MahjongLayoutDetail::EMPTY);
    _layoutDetail.writeFootprint(t.layer(), t.row(), t.column(), MahjongLayoutDetail::EMPTY);
    std::erase(_enabledTiles, s);
    std::erase(_enabledTiles, t);
    _helper.retestNeighbours(_layoutDetail, _tiles, _enabledTiles, s.layer(), s.row(), s.column());
    _helper.retestNeighbours(_layoutDetail, _tiles, _enabledTiles, t.layer(), t.row(), t.column());
    _history.push_back({historyTile(s), historyTile(t)});

    _tiles.remove(s);
    _tiles.remove(t);
    if (isHint(s) || isHint(t)) forgetHint();
    _selectedTile.reset();
    change.removed = {s, t};
    // Asked only after the records are gone, since an empty set of records is what means
    // completed.
    change.outcome = outcome();
}

MahjongBoardChange MahjongBoard::undo() {
    MahjongBoardChange change;
    if (_history.empty()) return change;
    _levelCompletedWithoutUndo = false;
    const HistoryEntry entry = _history.back();
    _history.pop_back();
    // The first tile is placed while the second's cells are still empty and may count as free too
    // early. Re-testing around both, once both stand, settles the states.
    for (const HistoryTile& t : {entry.tile1, entry.tile2}) change.added.push_back(place(t.state, t.layer, t.row, t.column));
    for (const HistoryTile& t : {entry.tile1, entry.tile2}) {
        _helper.retestNeighbours(_layoutDetail, _tiles, _enabledTiles, t.layer, t.row, t.column);
    }
    // A pair put back beside or on the selected tile can block it; a blocked
    // tile must not stay the first half of a pair.
    if (_selectedTile && !_tiles.get(*_selectedTile).enabled) {
        touch(*_selectedTile);
        _selectedTile.reset();
    }
    return finish(change);
}

MahjongBoardChange MahjongBoard::hint() {
    MahjongBoardChange change;
    if (!isNextMovePossible()) return change;
    if (_selectedTile) {
        touch(*_selectedTile);
        _selectedTile.reset();
    }
    const MahjongPossibleMove move = _helper.nextPossibleMove(_enabledTiles);
    // The old marks are noted before the new ones replace them, so a former pair loses its look.
    // If the same pair is marked again, finish still lists each tile once.
    forgetHint();
    _hint1 = move.tile1;
    _hint2 = move.tile2;
    touch(move.tile1);
    touch(move.tile2);
    change.penalty = HINT_PENALTY;
    return finish(change);
}

void MahjongBoard::forgetHint() {
    for (auto* mark : {&_hint1, &_hint2}) {
        if (*mark) touch(**mark);
        mark->reset();
    }
}

MahjongBoardChange MahjongBoard::redeal(bool isUserAction, const UniformRandom& random) {
    redealOnce(random);
    MahjongBoardChange change;
    change.redealt = true;
    // The penalty is charged once, however many deals settle goes on to make.
    if (isUserAction) {
        _levelCompletedWithoutShuffle = false;
        change.penalty = SHUFFLE_PENALTY;
    }
    int rejections = 0;
    settle(random, rejections);
    return finish(change);
}

void MahjongBoard::redealOnce(const UniformRandom& random) {
    // The new grids are computed from the current one, so this must come before clear.
    MahjongRedealGrids grids = MahjongRedeal::redeal(_layoutDetail, random);
    clear();
    _layoutDetail = std::move(grids.codeGrid);
    grids.idGrid.forEachCell([&](int l, int r, int c) {
        // Placing a tile writes its id over its footprint's codes, so only
        // the first cell of each footprint still reads "A".
        if (_layoutDetail.read(l, r, c) == MahjongLayoutDetail::ANCHOR) {
            place(MahjongRedeal::faceAt(grids.idGrid, l, r, c), l, r, c);
        }
    });
}

void MahjongBoard::settle(const UniformRandom& random, int& rejections) {
    // With one free tile or none no deal can show a move: one deal is all.
    if (_enabledTiles.size() <= 1) return;
    // The count starts at 1 for the deal already made: with a limit of 10000, at most 9999 more
    // follow, and the last is kept untested.
    for (int deals = 1; deals < MAX_REDEALS && !dealStands(rejections); ++deals) redealOnce(random);
}

// Only deals that have a move reach the policy and count as rejections. With a maximum of 3, three
// such deals can be refused, and the next one with a move stands without asking.
bool MahjongBoard::dealStands(int& rejections) {
    if (!isNextMovePossible()) return false;
    if (!_dealPolicy || rejections >= _dealPolicy->maxRejections()) return true;
    if (_dealPolicy->accepts(*this)) return true;
    ++rejections;
    return false;
}

void MahjongBoard::clear() {
    _layoutDetail = MahjongLayoutDetail();
    _tiles.clear();
    _enabledTiles.clear();
    _selectedTile.reset();
    _hint1.reset();
    _hint2.reset();
}

MahjongBoardOutcome MahjongBoard::outcome() const {
    // Must come first: an empty board has no move either and would otherwise end as FAILED.
    if (_tiles.empty()) return MahjongBoardOutcome::COMPLETED;
    return isNextMovePossible() ? MahjongBoardOutcome::GO_ON : stuckOutcome();
}

MahjongBoardOutcome MahjongBoard::stuckOutcome() const {
    // Three free tiles without a match give NO_MORE_MOVES; one free tile or none gives FAILED, the
    // same bound at which settle stops dealing.
    return _enabledTiles.size() > 1 ? MahjongBoardOutcome::NO_MORE_MOVES : MahjongBoardOutcome::FAILED;
}

MahjongBoardChange& MahjongBoard::finish(MahjongBoardChange& change) {
    // Both lists are emptied before the early return, so a re-deal leaves no notes for the next
    // operation.
    std::vector<MahjongTileId> touched = std::exchange(_touched, {});
    std::vector<MahjongTileId> changed = _tiles.takeChanged();
    // After a re-deal every view is made anew from the records.
    if (change.redealt) return change;
    touched.insert(touched.end(), changed.begin(), changed.end());
    for (const MahjongTileId& id : touched) {
        const MahjongTileRecord* record = _tiles.find(id);
        // Tiles that left the board have no record and drop out. The looks are read from the final
        // marks, so the order of the touch calls does not affect them.
        if (!record || std::any_of(change.restyled.begin(), change.restyled.end(),
                                   [&](const MahjongBoardChange::TileStyle& s) { return s.id == id; })) {
            continue;
        }
        change.restyled.push_back({id, record->enabled, isSelected(id), isHint(id)});
    }
    return change;
}

}  // namespace mj
