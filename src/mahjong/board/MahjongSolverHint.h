#pragma once
// The hint of the winnable-deals setting: while it is on, the first pair of
// an order of moves that the solver proves clears the board as it lies.
// With the setting off, or a board the solver cannot prove clearable within
// its limit (a deal the deal policy let stand after its refusals, or a board
// the player has led into a dead end), it knows none and the board shows
// its plain hint.

#include "mahjong/board/MahjongHintSource.h"
#include "mahjong/controller/helper/MahjongSolver.h"
#include "mahjong/model/store/WinnableDealsStore.h"

namespace mj {

class MahjongSolverHint : public MahjongHintSource {
public:
    // A hint is one question a tap asks, so it may search longer than a
    // deal does; the default limit answers within a few milliseconds.
    static constexpr long POSITION_LIMIT = MahjongSolver::DEFAULT_POSITION_LIMIT;

    explicit MahjongSolverHint(const WinnableDealsStore& setting) : _setting(setting) {}

    std::optional<MahjongPossibleMove> pairOnAPath(const MahjongBoard& board) override;

private:
    const WinnableDealsStore& _setting;
    MahjongSolver _solver;
};

}  // namespace mj
