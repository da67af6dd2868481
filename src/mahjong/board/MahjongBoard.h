#pragma once
// The rules of a running level in one place, without any view: the grid,
// the tile records, the enabled list, the selection and hint marks and the
// undo history, and the operations of a level — build from a layout and a
// dealt list, tap (select, unselect, match and remove a pair), undo, hint,
// re-deal, the move test and the outcome after a move.
//
// Each operation answers what it changed (MahjongBoardChange), so the
// controller makes, removes and restyles tile views from that alone.
// Randomness comes from the source handed to the deal operations, and the
// board reads no process-wide state: a seeded source replays a level.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/ArrayUtility.h"
#include "mahjong/board/MahjongBoardChange.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "mahjong/board/MahjongBoardTiles.h"
#include "mahjong/board/MahjongDealPolicy.h"
#include "mahjong/board/MahjongDealSpec.h"
#include "mahjong/board/MahjongLayoutDetail.h"

namespace mj {

class MahjongBoard {
public:
    using UniformRandom = fw::ArrayUtility::UniformRandom;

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
    // outcome instead of hanging the game.
    static constexpr int MAX_REDEALS = 10000;

    // A new level: empty history, no hint, both statistics flags set. The
    // board itself is left as it is.
    void newLevel();
    // Parses the deal's layout, deals its faces and re-deals until a deal
    // stands (a move, and the deal policy's consent). The outcome is GO_ON
    // unless no deal with a move was found.
    MahjongBoardChange start(const MahjongDealSpec& deal, const UniformRandom& random);
    // Places faces[0], faces[1], ... on the layout's anchors in scan order;
    // tiles start enabled when free. No re-deal. Fails with std::logic_error
    // when the layout has more tiles than faces.
    void build(MahjongLayoutDetail layout, const std::vector<int>& faces);

    // A tap: selects, unselects, moves the selection or removes a matching
    // pair. The board alone decides; the views only show the change. Taps
    // on tiles that are not enabled, or not on the board, change nothing.
    MahjongBoardChange select(const MahjongTileId& id);
    // The same by the id's text, for the driver and the tests.
    MahjongBoardChange select(std::string_view id);
    // The removal step of a match, faces and freedom unchecked: both tiles
    // leave the board, their neighbours are re-tested and the pair is pushed
    // on the history. Fails with std::logic_error unless both are on it.
    MahjongBoardChange removePair(const MahjongTileId& first, const MahjongTileId& second);
    MahjongBoardChange removePair(std::string_view first, std::string_view second);
    // Puts the last removed pair back; nothing with an empty history.
    MahjongBoardChange undo();
    // Marks the first matching pair; nothing, and no penalty, without a move.
    MahjongBoardChange hint();
    // Spreads the faces on the board over the same footprints at random; a
    // user action costs its penalty and the without-shuffle flag. With more
    // than one enabled tile it repeats until a deal stands.
    MahjongBoardChange redeal(bool isUserAction, const UniformRandom& random);
    // Forgets the grid, the tiles, the enabled list, the selection and the
    // hint; the history and the flags stay.
    void clear();

    // Null restores the default: every deal with a move stands.
    void setDealPolicy(std::unique_ptr<MahjongDealPolicy> policy) { _dealPolicy = std::move(policy); }

    bool isNextMovePossible() const { return _helper.isNextMovePossible(_enabledTiles); }
    // Completed when empty, go on while a move exists, else by the number of
    // enabled tiles.
    MahjongBoardOutcome outcome() const;

    const MahjongLayoutDetail& layoutDetail() const { return _layoutDetail; }
    const MahjongEnabledTiles& enabledTiles() const { return _enabledTiles; }
    const MahjongBoardTiles& tiles() const { return _tiles; }
    // Throws std::out_of_range for an id that is not on the board.
    const MahjongTileRecord& tile(const MahjongTileId& id) const { return _tiles.get(id); }
    const MahjongTileRecord& tile(std::string_view id) const { return _tiles.get(id); }
    const std::optional<MahjongTileId>& selectedTile() const { return _selectedTile; }
    bool isSelected(const MahjongTileId& id) const { return _selectedTile && *_selectedTile == id; }
    bool isSelected(std::string_view id) const { return _selectedTile && *_selectedTile == id; }
    bool isHint(const MahjongTileId& id) const { return (_hint1 && *_hint1 == id) || (_hint2 && *_hint2 == id); }
    bool isHint(std::string_view id) const { return (_hint1 && *_hint1 == id) || (_hint2 && *_hint2 == id); }
    // The removed pairs, oldest first; undo takes the last one back. A
    // re-deal keeps them; the level start empties them.
    const std::vector<HistoryEntry>& history() const { return _history; }
    bool levelCompletedWithoutShuffle() const { return _levelCompletedWithoutShuffle; }
    bool levelCompletedWithoutUndo() const { return _levelCompletedWithoutUndo; }

private:
    MahjongTileId place(int face, int layer, int row, int column);
    void remove(const MahjongTileId& first, const MahjongTileId& second, MahjongBoardChange& change);
    void forgetHint();
    // Notes a tile whose look the operation changes.
    void touch(const MahjongTileId& id) { _touched.push_back(id); }
    void redealOnce(const UniformRandom& random);
    // With more than one enabled tile, re-deals until a deal stands, at most
    // MAX_REDEALS deals in all counting the one just made.
    void settle(const UniformRandom& random, int& rejections);
    bool dealStands(int& rejections);
    MahjongBoardOutcome stuckOutcome() const;
    // The looks of the tiles noted and of those whose enabled flag the rules
    // changed, for the tiles still on the board, each once.
    MahjongBoardChange& finish(MahjongBoardChange& change);

    MahjongBoardHelper _helper;
    std::unique_ptr<MahjongDealPolicy> _dealPolicy;

    // The running board; a re-deal rebuilds all of these.
    MahjongLayoutDetail _layoutDetail;
    MahjongBoardTiles _tiles;
    MahjongEnabledTiles _enabledTiles;
    std::optional<MahjongTileId> _selectedTile;
    std::optional<MahjongTileId> _hint1, _hint2;
    // The tiles the running operation restyles; emptied by finish.
    std::vector<MahjongTileId> _touched;

    // Kept through re-deals; emptied at the level start.
    std::vector<HistoryEntry> _history;
    bool _levelCompletedWithoutShuffle = true;
    bool _levelCompletedWithoutUndo = true;
};

}  // namespace mj
