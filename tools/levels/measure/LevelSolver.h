#pragma once
// Perfect play for the level measure: whether a dealt board can be cleared
// without re-deals. The game's MahjongSolver answers that within a few
// milliseconds for flat boards, but on stacked ones it gives up on many
// deals at its position limit, and a deal it gives up on counts as lost.
// It is the game's search tuned to prove more positions dead before it
// spends effort on them (MahjongSolverTuning): the tiles left of a face must
// still be able to pair off with no tile of a pair resting on the other, and
// the faces with two tiles left must not wait on each other in a circle; it
// also tries first the pairs that hold many tiles down.

#include "mahjong/board/MahjongSolver.h"
#include "mahjong/board/MahjongTileGraph.h"
#include "mahjong/board/MahjongTileSet.h"

namespace levels {

class LevelSolver {
public:
    static constexpr long DEFAULT_POSITION_LIMIT = 200000;

    // CLEARED, NOT_CLEARABLE, or UNKNOWN once `positionLimit` positions were examined.
    mj::MahjongSolverOutcome solve(const mj::MahjongTileGraph& graph, const mj::MahjongTileSet& onBoard,
                                   long positionLimit = DEFAULT_POSITION_LIMIT) const;
};

}  // namespace levels
