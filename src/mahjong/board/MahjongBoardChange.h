#pragma once
// What one operation of the board did, for the views: which tiles left and
// came back, whose look changed, whether every tile was dealt anew, the
// clock penalty it costs and where the level stands. A view layer can
// animate from it after the rules have already moved on.

#include <string>
#include <vector>

#include "mahjong/board/MahjongBoardOutcome.h"
#include "mahjong/board/MahjongTileId.h"

namespace mj {

struct MahjongBoardChange {
    // The pair taken off the board, the tile selected first first.
    std::vector<MahjongTileId> removed;
    // Tiles put back by undo, in the order they were placed.
    std::vector<MahjongTileId> added;
    // Ids of tiles still on the board whose enabled, selected or hint state
    // may have changed; each once.
    std::vector<std::string> restyled;
    // Every tile has a new id after a re-deal: the views are made anew.
    bool redealt = false;
    // Seconds the operation adds to the clock.
    int penalty = 0;
    MahjongBoardOutcome outcome = MahjongBoardOutcome::GO_ON;
};

}  // namespace mj
