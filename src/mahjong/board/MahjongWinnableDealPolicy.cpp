#include "mahjong/board/MahjongWinnableDealPolicy.h"

#include "mahjong/board/MahjongBoard.h"

namespace mj {

bool MahjongWinnableDealPolicy::accepts(const MahjongBoard& board) {
    if (!_isOn()) return true;
    // The board stops asking after MAX_REJECTIONS refusals, so a count at the
    // limit means that this deal starts a new run.
    if (_rejections >= MAX_REJECTIONS) _rejections = 0;
    const std::int64_t now = _nowMs();
    if (_rejections == 0) {
        _firstAskedMs = now;
    } else if (now - _firstAskedMs >= TIME_BUDGET_MS) {
        _rejections = 0;
        return true;
    }
    if (_solver.solve(board.layoutDetail(), POSITION_LIMIT).outcome == MahjongSolverOutcome::CLEARED) {
        _rejections = 0;
        return true;
    }
    ++_rejections;
    return false;
}

}  // namespace mj
