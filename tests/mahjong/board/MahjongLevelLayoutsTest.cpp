// The board rules over the game's 400 layouts and their deals: every layout
// parses into whole footprints (by the game's own check and by this test's),
// formats back to its text, holds as many tiles as its deal, starts with at
// least two free tiles, and reaches a first move by re-dealing.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

#include "mahjong/board/DrawnBoard.h"
#include "support/LevelFiles.h"

namespace {

struct Deal {
    int total = 0;
    std::optional<int> numberOfTiles, numberOfPairs;
};

// "<total> <faces> <copies>" or "<total> pairs".
Deal parseDeal(const std::string& line) {
    std::istringstream in(line);
    Deal deal;
    std::string second;
    in >> deal.total >> second;
    if (second != "pairs") {
        deal.numberOfTiles = std::stoi(second);
        int copies = 0;
        in >> copies;
        deal.numberOfPairs = copies;
    }
    return deal;
}

// Every "A" has "B", "C", "D" on its footprint and every other code belongs
// to exactly one such footprint.
void expectWholeFootprints(const mj::MahjongLayoutDetail& grid) {
    auto covered = grid.emptyCopy();
    grid.forEachCell([&](int l, int r, int c) {
        if (grid.read(l, r, c) != mj::MahjongLayoutDetail::ANCHOR) return;
        EXPECT_EQ(grid.read(l, r, c + 1), "B");
        EXPECT_EQ(grid.read(l, r + 1, c), "C");
        EXPECT_EQ(grid.read(l, r + 1, c + 1), "D");
        for (auto [dr, dc] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
            EXPECT_EQ(covered.read(l, r + dr, c + dc), "E") << "footprints overlap at " << l << "," << r << "," << c;
            if (covered.contains(l, r + dr, c + dc)) covered.write(l, r + dr, c + dc, "X");
        }
    });
    grid.forEachCell([&](int l, int r, int c) {
        const bool code = grid.read(l, r, c) != mj::MahjongLayoutDetail::EMPTY;
        EXPECT_EQ(code, covered.read(l, r, c) == "X") << "stray code at " << l << "," << r << "," << c;
    });
}

}  // namespace

TEST(MahjongLevelLayouts, EveryLayoutPlaysUnderTheBoardRules) {
    const auto layouts = test::levelFileLines("layouts.txt");
    const auto deals = test::levelFileLines("deals.txt");
    ASSERT_EQ(layouts.size(), 400u);
    ASSERT_EQ(deals.size(), 400u);
    std::mt19937 rng(2024);
    auto random = [&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
    const mj::MahjongBoardHelper helper;

    for (std::size_t n = 0; n < layouts.size() && !testing::Test::HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "layout " << n + 1);
        const auto grid = mj::MahjongLayoutDetail::parse(layouts[n]);
        EXPECT_EQ(grid.validate(), std::nullopt);
        expectWholeFootprints(grid);
        EXPECT_EQ(grid.format(), layouts[n]);
        EXPECT_EQ(mj::MahjongLayoutDetail::parse(grid.format()), grid);
        const Deal deal = parseDeal(deals[n]);
        const auto faces = helper.shuffleTiles(deal.total, deal.numberOfTiles, deal.numberOfPairs, random);
        ASSERT_EQ(static_cast<int>(faces.size()), deal.total);

        auto board = test::built(grid, faces);
        EXPECT_EQ(static_cast<int>(board.tiles().size()), deal.total);
        EXPECT_GE(board.enabledTiles().size(), 2u);
        test::expectEnabledAreExactlyTheFreeTiles(board);
        // The board's own re-deal repeats until a move shows.
        if (!board.isNextMovePossible()) board.redeal(false, random);
        EXPECT_TRUE(board.isNextMovePossible()) << "no move after re-dealing";
    }
}
