/*
 * Holds the tile graph to the board model: the same free tiles while tiles come off, the same
 * matching of faces, and a deal placed only when it has one face per anchor.
 */
#include <gtest/gtest.h>

#include <set>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongTileGraph.h"
#include "support/LevelFiles.h"

using mj::MahjongLayoutDetail;
using mj::MahjongTileGraph;

TEST(MahjongTileGraph, FreeTilesAreTheBoardsEnabledTilesOnEveryLayout) {
    const auto layouts = test::levelFileLines("layouts.txt");
    for (std::size_t n = 0; n < layouts.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "layout " << n + 1);
        mj::MahjongBoard board = test::built(MahjongLayoutDetail::parse(layouts[n]));
        const MahjongTileGraph graph(board.layoutDetail());
        ASSERT_EQ(graph.size(), static_cast<int>(board.tiles().size()));
        // The graph is built once from the full board; onBoard carries what is left, so it must
        // lose the same tiles as the board.
        auto onBoard = graph.all();
        // Take off enabled tiles a few at a time and compare again each time.
        for (int round = 0; round < 6 && !onBoard.empty(); ++round) {
            std::set<std::string> free;
            graph.freeTiles(onBoard).forEach([&](int i) { free.insert(graph.tile(i).id.text()); });
            ASSERT_EQ(free, test::freeTiles(board.layoutDetail()));
            const auto enabled = test::texts(board.enabledTiles());
            // Takes up to three pairs a round, neighbours in the list whatever their faces, since
            // only blocking matters here. An odd last tile stays.
            for (std::size_t k = 0; k + 1 < enabled.size() && k < 6; k += 2) {
                board.removePair(enabled[k], enabled[k + 1]);
                for (int i = 0; i < graph.size(); ++i) {
                    if (graph.tile(i).id == enabled[k] || graph.tile(i).id == enabled[k + 1]) onBoard.erase(i);
                }
            }
        }
    }
    EXPECT_EQ(layouts.size(), 400u);
}

TEST(MahjongTileGraph, MatchClassesFollowTheMatchingRule) {
    for (int a = 1; a <= mj::MahjongBoardHelper::FACE_COUNT; ++a) {
        for (int b = 1; b <= mj::MahjongBoardHelper::FACE_COUNT; ++b) {
            // Checked both ways: faces 36 and 38 match and must share a class, 34 and 35 do not
            // and must differ.
            EXPECT_EQ(MahjongTileGraph::matchClassOf(a) == MahjongTileGraph::matchClassOf(b),
                      mj::MahjongBoardHelper::facesMatch(a, b))
                << a << " " << b;
        }
    }
}

TEST(MahjongTileGraph, PlacingADealThatDoesNotFitFails) {
    const auto layout = test::drawn({{"ABAB", "CDCD"}});
    EXPECT_THROW(MahjongTileGraph::place(layout, {1}), std::invalid_argument);
    EXPECT_THROW(MahjongTileGraph::place(layout, {1, 1, 1}), std::invalid_argument);
    const auto board = MahjongTileGraph::place(layout, {4, 9});
    // Row 1, column 1 is the first tile's "D" cell, yet it reads as the id anchored at 0,0,0.
    EXPECT_EQ(board.read(0, 1, 1), "T4P0,0,0");
    EXPECT_EQ(board.read(0, 0, 2), "T9P0,0,2");
}
