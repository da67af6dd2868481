#pragma once
// The hint of the winnable-deals setting: while it is on, the first pair of
// an order of moves that the solver proves clears the board as it lies.
// With the setting off, or a board the solver cannot prove clearable within
// its limit (a deal the deal policy let stand after its refusals, or a board
// the player has led into a dead end), it knows none and the board shows
// its plain hint.

#include <functional>
#include <utility>

#include "mahjong/board/MahjongHintSource.h"
#include "mahjong/board/MahjongSolver.h"

namespace mj {

class MahjongSolverHint : public MahjongHintSource {
public:
    // A hint is one question a tap asks, so it may search longer than a
    // deal does; the default limit answers within a few milliseconds.
    static constexpr long POSITION_LIMIT = MahjongSolver::DEFAULT_POSITION_LIMIT;

    // Whether the winnable-deals setting is on; asked at every hint.
    using Setting = std::function<bool()>;

    explicit MahjongSolverHint(Setting isOn) : _isOn(std::move(isOn)) {}

    std::optional<MahjongPossibleMove> pairOnAPath(const MahjongBoard& board) override;

private:
    Setting _isOn;
    MahjongSolver _solver;
};

}  // namespace mj
