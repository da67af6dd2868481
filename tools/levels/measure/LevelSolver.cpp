#include "LevelSolver.h"

namespace levels {

mj::MahjongSolverOutcome LevelSolver::solve(const mj::MahjongTileGraph& graph, const mj::MahjongTileSet& onBoard,
                                            long positionLimit) const {
    // A first try twice the game's: tall deals rarely clear on the game's.
    const mj::MahjongSolver solver({.firstBudget = 1024, .provesStackedFacesDead = true, .ranksByTilesHeld = true});
    return solver.solve(graph, onBoard, positionLimit).outcome;
}

}  // namespace levels
