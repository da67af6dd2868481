/*
 * Solves the board afresh for each hint and offers the first pair of the clearing order found.
 */
#include "mahjong/board/MahjongSolverHint.h"

#include "mahjong/board/MahjongBoard.h"

namespace mj {

std::optional<MahjongPossibleMove> MahjongSolverHint::pairOnAPath(const MahjongBoard& board) {
    if (!_isOn()) return std::nullopt;
    const MahjongSolution solution = _solver.solve(board.layoutDetail(), POSITION_LIMIT);
    // front() on an empty vector is undefined, so a cleared result without moves ends here too.
    if (solution.outcome != MahjongSolverOutcome::CLEARED || solution.moves.empty()) return std::nullopt;
    return solution.moves.front();
}

}  // namespace mj
