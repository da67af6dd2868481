// The measure's solver against the game's: on deals of the committed
// layouts, wherever both decide, they decide alike, so the measure's proofs
// of dead positions hold under the game's rules.
#include <gtest/gtest.h>

#include <string>

#include "LevelMeasure.h"
#include "LevelSolver.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "mahjong/board/MahjongSolver.h"
#include "mahjong/board/MahjongTileGraph.h"
#include "support/LevelFiles.h"
#include "support/SeededRandom.h"

namespace {

using mj::MahjongSolverOutcome;

// Enough for both to decide most deals of the sample.
constexpr long LIMIT = 50000;

}  // namespace

TEST(LevelSolver, NeverContradictsTheGamesSolver) {
    const auto layouts = test::levelFileLines("layouts.txt");
    const auto deals = test::levelFileLines("deals.txt");
    const mj::MahjongBoardHelper helper;
    const auto random = test::seeded(26);
    int decided = 0;
    for (std::size_t n = 0; n < layouts.size(); n += 20) {
        SCOPED_TRACE(testing::Message() << "layout " << n + 1);
        const auto layout = mj::MahjongLayoutDetail::parse(layouts[n]);
        const auto deal = levels::LevelDeal::parse(deals[n]);
        for (int k = 0; k < 3; ++k) {
            const auto faces = helper.shuffleTiles(deal.total, deal.numberOfTiles, deal.numberOfPairs, random);
            const mj::MahjongTileGraph graph(mj::MahjongTileGraph::place(layout, faces));
            const auto ours = levels::LevelSolver().solve(graph, graph.all(), LIMIT);
            const auto theirs = mj::MahjongSolver().solve(graph, graph.all(), LIMIT).outcome;
            if (ours == MahjongSolverOutcome::UNKNOWN || theirs == MahjongSolverOutcome::UNKNOWN) continue;
            EXPECT_EQ(ours, theirs) << "deal " << k;
            ++decided;
        }
    }
    EXPECT_GT(decided, 30);
}
