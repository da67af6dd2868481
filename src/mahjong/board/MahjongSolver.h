#pragma once
// Whether a board can be cleared with its faces as they lie, by perfect play
// without re-deals: a depth-first search over the matching pairs of free
// tiles, remembering the positions (sets of tiles left) already found to be
// dead ends, and giving up after a number of positions.
//
// Like the other rule helpers it keeps no state between calls; it reads the
// board through MahjongTileGraph, so the neighbour and freedom rules are the
// board's own.

#include <vector>

#include "mahjong/board/MahjongLayoutDetail.h"
#include "mahjong/board/MahjongPossibleMove.h"
#include "mahjong/board/MahjongTileGraph.h"
#include "mahjong/board/MahjongTileSet.h"

namespace mj {

enum class MahjongSolverOutcome {
    CLEARED,        // an order of moves empties the board
    NOT_CLEARABLE,  // every order was tried (up to positions proven dead)
    UNKNOWN,        // the position limit was reached first
};

struct MahjongSolution {
    MahjongSolverOutcome outcome = MahjongSolverOutcome::UNKNOWN;
    // When cleared: the pairs in the order they are taken off. The tiles of
    // each pair are both free and match at their turn.
    std::vector<MahjongPossibleMove> moves;
    // Positions examined, the measure the limit is given in.
    long positions = 0;
};

// How hard the search works to prove positions dead and which pairs it tries
// first. The defaults are the game's: its deals, hints and seeded results
// rest on them. The level measure, which solves tall boards by the
// thousand, asks for the stronger proofs.
struct MahjongSolverTuning {
    // Positions examined before the first start-over.
    long firstBudget = 512;
    // Also dead: a face whose four tiles left cannot pair off without one
    // tile of a pair resting on the other, and faces with two tiles left
    // that wait for each other's pair in a circle.
    bool provesStackedFacesDead = false;
    // Pairs that hold many tiles down are tried earlier.
    bool ranksByTilesHeld = false;
};

class MahjongSolver {
public:
    explicit MahjongSolver(MahjongSolverTuning tuning = {}) : _tuning(tuning) {}

    // Enough for nearly every deal of the catalogue's layouts within a few
    // milliseconds; callers with a tighter budget pass their own.
    static constexpr long DEFAULT_POSITION_LIMIT = 20000;

    // The tiles of `onBoard` of the graph's board.
    MahjongSolution solve(const MahjongTileGraph& graph, const MahjongTileSet& onBoard,
                          long positionLimit = DEFAULT_POSITION_LIMIT) const;
    // A grid of placed tiles: their ids in every cell of their footprints.
    MahjongSolution solve(const MahjongLayoutDetail& board, long positionLimit = DEFAULT_POSITION_LIMIT) const;

private:
    MahjongSolverTuning _tuning;
};

}  // namespace mj
