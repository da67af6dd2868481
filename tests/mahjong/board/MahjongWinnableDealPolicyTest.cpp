#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/board/MahjongSolver.h"
#include "mahjong/board/MahjongWinnableDealPolicy.h"
#include "mahjong/model/store/WinnableDealsStore.h"
#include "platform/time/VirtualClock.h"
#include "support/OpenStore.h"
#include "support/SeededRandom.h"

using test::seeded;

namespace {

using mj::MahjongBoard;
using mj::MahjongDealSpec;
using mj::MahjongSolverOutcome;
using mj::MahjongWinnableDealPolicy;

// Two faces, twice each, on four tiles.
// A pair stacked at the left and two single tiles: every deal shows a move,
// and a third of the deals stack two equal faces, which leaves them last.
const MahjongDealSpec SOMETIMES_CLEARABLE(
    "A,B,E,E,A,B,E,E,A,B;C,D,E,E,C,D,E,E,C,D|A,B,E,E,E,E,E,E,E,E;C,D,E,E,E,E,E,E,E,E", 4, 2, 2);
// Three tiles stacked and one single: a move needs the top and the single to
// match, and then the two equal faces lie one on the other.
const MahjongDealSpec NEVER_CLEARABLE("A,B,E,E,A,B;C,D,E,E,C,D|A,B,E,E,E,E;C,D,E,E,E,E|A,B,E,E,E,E;C,D,E,E,E,E", 4, 2,
                                   2);

MahjongSolverOutcome solve(const MahjongBoard& board) { return mj::MahjongSolver().solve(board.layoutDetail()).outcome; }

struct Setting {
    mj::WinnableDealsStore store{*test::openStore()};
    // Time stands still unless a test moves it; the process clock is not
    // the policy's.
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    MahjongWinnableDealPolicy::Setting isOn = [this] { return store.isOn(); };
    MahjongWinnableDealPolicy::Clock nowMs = [this] { return clock->nowMs(); };
    MahjongWinnableDealPolicy policy{isOn, nowMs};

    explicit Setting(bool on) { store.save(on); }
};

// A board of the level dealt faces that make it unclearable (or clearable).
MahjongBoard dealt(const MahjongDealSpec& level, bool clearable) {
    for (unsigned seed = 1;; ++seed) {
        MahjongBoard board;
        board.start(level, seeded(seed));
        if (board.isNextMovePossible() && (solve(board) == MahjongSolverOutcome::CLEARED) == clearable) return board;
    }
}

TEST(MahjongWinnableDealPolicy, OffEveryDealStands) {
    Setting off(false);
    EXPECT_TRUE(off.policy.accepts(dealt(NEVER_CLEARABLE, false)));
}

TEST(MahjongWinnableDealPolicy, OnOnlyAProvenClearableDealStands) {
    Setting on(true);
    EXPECT_FALSE(on.policy.accepts(dealt(SOMETIMES_CLEARABLE, false)));
    EXPECT_TRUE(on.policy.accepts(dealt(SOMETIMES_CLEARABLE, true)));
    EXPECT_EQ(on.policy.maxRejections(), MahjongWinnableDealPolicy::MAX_REJECTIONS);
}

TEST(MahjongWinnableDealPolicy, OnceTheTimeBudgetIsSpentTheNextDealStands) {
    Setting on(true);
    const MahjongBoard unclearable = dealt(SOMETIMES_CLEARABLE, false);
    EXPECT_FALSE(on.policy.accepts(unclearable));
    on.clock->advance(MahjongWinnableDealPolicy::TIME_BUDGET_MS - 1);
    EXPECT_FALSE(on.policy.accepts(unclearable));
    on.clock->advance(1);
    EXPECT_TRUE(on.policy.accepts(unclearable)) << "the budget runs from the first deal of the run";
    EXPECT_FALSE(on.policy.accepts(unclearable)) << "a new run, a new budget";
}

TEST(MahjongWinnableDealPolicy, AfterTheLastRefusalOfARunTheNextRunStartsAfresh) {
    Setting on(true);
    const MahjongBoard unclearable = dealt(SOMETIMES_CLEARABLE, false);
    for (int i = 0; i < MahjongWinnableDealPolicy::MAX_REJECTIONS; ++i) EXPECT_FALSE(on.policy.accepts(unclearable));
    // The board asks no more in this run; the clock of the run is not the next one's.
    on.clock->advance(MahjongWinnableDealPolicy::TIME_BUDGET_MS);
    EXPECT_FALSE(on.policy.accepts(unclearable));
}

// The board with the policy: level starts and re-deals, as the game makes them.
TEST(MahjongWinnableDealPolicy, OnTheBoardDealsOnlyClearableBoardsAndStillStartsTheHopelessOnes) {
    for (const bool on : {false, true}) {
        Setting setting(on);
        int unclearable = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            MahjongBoard board;
            board.setDealPolicy(std::make_unique<MahjongWinnableDealPolicy>(setting.isOn, setting.nowMs));
            const auto random = seeded(seed);
            board.start(SOMETIMES_CLEARABLE, random);
            unclearable += solve(board) != MahjongSolverOutcome::CLEARED;
            board.redeal(true, random);
            unclearable += solve(board) != MahjongSolverOutcome::CLEARED;
        }
        if (on) {
            EXPECT_EQ(unclearable, 0) << "every level start and re-deal with the setting on";
        } else {
            EXPECT_GT(unclearable, 0) << "the plain deal stacks a pair now and then";
        }
    }
    Setting on(true);
    MahjongBoard board;
    board.setDealPolicy(std::make_unique<MahjongWinnableDealPolicy>(on.isOn, on.nowMs));
    board.start(NEVER_CLEARABLE, seeded(1));
    EXPECT_TRUE(board.isNextMovePossible()) << "after the refusals the next deal with a move stands";
}

}  // namespace
