#pragma once
// What one operation of the board did, for the views: which tiles left and
// came back, how the tiles whose look changed look now, whether every tile
// was dealt anew, the clock penalty it costs and where the level stands. A
// view layer can animate from it after the rules have already moved on: it
// never needs to read the board back to restyle a tile.

#include <vector>

#include "mahjong/board/MahjongBoardOutcome.h"
#include "mahjong/board/MahjongTileId.h"

namespace mj {

struct MahjongBoardChange {
    // A tile's look after the operation.
    struct TileStyle {
        MahjongTileId id;
        bool enabled = false;
        bool selected = false;
        bool hint = false;
    };

    // The pair taken off the board, the tile selected first first.
    std::vector<MahjongTileId> removed;
    // Tiles put back by undo, in the order they were placed; the board's
    // records (MahjongBoard::tile) hold their state.
    std::vector<MahjongTileId> added;
    // Tiles still on the board whose enabled, selected or hint state may
    // have changed, each once, as they look now.
    std::vector<TileStyle> restyled;
    // Every tile has a new id after a re-deal: the views are made anew.
    bool redealt = false;
    // Seconds the operation adds to the clock.
    int penalty = 0;
    MahjongBoardOutcome outcome = MahjongBoardOutcome::GO_ON;
};

}  // namespace mj
