#pragma once
// The deal policy of the winnable-deals setting. While the setting is on, a
// deal stands only when the solver proves that perfect play clears it; a
// deal it cannot decide within its position limit counts as not clearable.
//
// Proving costs time on large boards, and some boards have few clearable
// deals or none (the tiles left late in a level, layouts that bury pairs),
// so refusing is bounded twice: the board asks at most MAX_REJECTIONS times
// for one run of deals, and once TIME_BUDGET_MS have passed since the first
// deal of the run was asked about, the next deal with a move stands, as it
// does with the setting off. The time is the clock the policy is given; the
// game gives it the process clock, which stands still in headless runs:
// there only the count bounds a run, and the same script deals the same
// boards.

#include <cstdint>
#include <functional>
#include <utility>

#include "mahjong/board/MahjongDealPolicy.h"
#include "mahjong/board/MahjongSolver.h"

namespace mj {

class MahjongWinnableDealPolicy : public MahjongDealPolicy {
public:
    static constexpr int MAX_REJECTIONS = 30;
    static constexpr std::int64_t TIME_BUDGET_MS = 20;
    // A clearable deal is mostly proven within a hundred positions, under a
    // millisecond; searching on past that costs more, on average, than
    // trying a fresh deal (bench_board, BM_WinnableLevelStart).
    static constexpr long POSITION_LIMIT = 150;

    // Whether the setting is on; asked at every deal, so a switch counts
    // from the next one.
    using Setting = std::function<bool()>;
    // The time now in milliseconds.
    using Clock = std::function<std::int64_t()>;

    MahjongWinnableDealPolicy(Setting isOn, Clock nowMs) : _isOn(std::move(isOn)), _nowMs(std::move(nowMs)) {}

    bool accepts(const MahjongBoard& board) override;
    int maxRejections() const override { return MAX_REJECTIONS; }

private:
    Setting _isOn;
    Clock _nowMs;
    MahjongSolver _solver;
    // Refusals in the current run of deals, and when its first deal was asked about.
    int _rejections = 0;
    std::int64_t _firstAskedMs = 0;
};

}  // namespace mj
