#include <gtest/gtest.h>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "support/FailsWith.h"

using mj::MahjongBoardHelper;
using mj::MahjongNeighbours;
using test::drawn;

namespace {

// Codes of tiles not yet placed count as occupied, so the queries can be
// asked of a drawn grid directly.
const MahjongBoardHelper helper;

}  // namespace

TEST(MahjongBoardHelper, NeighbourQueriesInspectTheirCellsInOrder) {
    // Around the tile anchored at (0, 2, 2), one distinct letter per cell of
    // interest, so the order of inspection shows in the result.
    //   columns 0123 45
    auto grid = drawn({{"..hi..",  // row 0: upper (r-2)
                        "......",
                        ".aAB..",  // a: left (c-1, r); B is the tile's own
                        ".bCDe.",  // b: left (c-1, r+1); e: right (c+2, r+1)
                        "..jk..",  // lower (r+2)
                        "......"},
                       {"......",
                        "......",
                        "..mn..",  // top (layer 1)
                        "..op..",
                        "......",
                        "......"}});
    EXPECT_EQ(helper.getLeftNeighbours(grid, 0, 2, 2), (MahjongNeighbours{"a", "b"}));
    EXPECT_EQ(helper.getRightNeighbours(grid, 0, 2, 2), (MahjongNeighbours{"e"}));
    EXPECT_EQ(helper.getUpperNeighbours(grid, 0, 2, 2), (MahjongNeighbours{"h", "i"}));
    EXPECT_EQ(helper.getLowerNeighbours(grid, 0, 2, 2), (MahjongNeighbours{"j", "k"}));
    EXPECT_EQ(helper.getTopNeighbours(grid, 0, 2, 2), (MahjongNeighbours{"m", "n", "o", "p"}));
    EXPECT_EQ(helper.getUnderNeighbours(grid, 1, 2, 2), (MahjongNeighbours{"A", "B", "C", "D"}));
    // Layers past either end of the grid have nothing.
    EXPECT_TRUE(helper.getUnderNeighbours(grid, 0, 2, 2).empty());
    EXPECT_TRUE(helper.getTopNeighbours(grid, 1, 2, 2).empty());
}

TEST(MahjongBoardHelper, NeighbourQueriesListEachTileOnce) {
    auto board = test::built(drawn({{"ABAB", "CDCD"}, {"AB..", "CD.."}}), {1, 2, 3});
    EXPECT_EQ(helper.getLeftNeighbours(board.layoutDetail(), 0, 0, 2), (MahjongNeighbours{"T1P0,0,0"}));
    EXPECT_EQ(helper.getTopNeighbours(board.layoutDetail(), 0, 0, 0), (MahjongNeighbours{"T3P1,0,0"}));
    EXPECT_EQ(helper.getUnderNeighbours(board.layoutDetail(), 1, 0, 0), (MahjongNeighbours{"T1P0,0,0"}));
    // At the grid's edges the same-layer queries read nothing.
    EXPECT_TRUE(helper.getLeftNeighbours(board.layoutDetail(), 0, 0, 0).empty());
    EXPECT_TRUE(helper.getRightNeighbours(board.layoutDetail(), 0, 0, 2).empty());
    EXPECT_TRUE(helper.getUpperNeighbours(board.layoutDetail(), 0, 0, 0).empty());
    EXPECT_TRUE(helper.getLowerNeighbours(board.layoutDetail(), 0, 0, 0).empty());
}

TEST(MahjongBoardHelper, FindsTilesOffsetByHalfATile) {
    // N is anchored one row lower on the left of T, R one row higher on its
    // right; U on the layer above overlaps only T's bottom-right quarter.
    const auto grid = drawn({{"....AB",
                              "..ABCD",
                              "ABCD..",
                              "CD...."},
                             {"......",
                              "......",
                              "...AB.",
                              "...CD."}});
    // T is the tile anchored at (0, 1, 2).
    EXPECT_EQ(helper.getLeftNeighbours(grid, 0, 1, 2), (MahjongNeighbours{"B"}));       // N via (0, 2, 1)
    EXPECT_EQ(helper.getRightNeighbours(grid, 0, 1, 2), (MahjongNeighbours{"C"}));      // R via (0, 1, 4)
    EXPECT_EQ(helper.getTopNeighbours(grid, 0, 1, 2), (MahjongNeighbours{"A"}));        // U via (1, 2, 3)
}

TEST(MahjongBoardHelper, FreedomNeedsAnOpenSideAndNothingOnTop) {
    struct Case {
        const char* name;
        mj::MahjongLayoutDetail grid;
        int layer, row, column;
        bool free;
    };
    const Case cases[] = {
        {"alone", drawn({{"AB", "CD"}}), 0, 0, 0, true},
        {"column 0, blocked on the right only", drawn({{"ABAB", "CDCD"}}), 0, 0, 0, true},
        {"between two tiles", drawn({{"ABABAB", "CDCDCD"}}), 0, 0, 2, false},
        {"left open, right blocked", drawn({{"..ABAB", "..CDCD"}}), 0, 0, 2, true},
        {"left neighbour one row lower, right neighbour level",
         drawn({{"..ABAB", "ABCDCD", "CD...."}}), 0, 0, 2, false},
        {"left neighbour one row higher, right neighbour level",
         drawn({{"AB....", "CDABAB", "..CDCD"}}), 0, 1, 2, false},
        {"neighbours above and below on screen do not block",
         drawn({{"AB", "CD", "AB", "CD", "AB", "CD"}}), 0, 2, 0, true},
        {"covered exactly", drawn({{"AB", "CD"}, {"AB", "CD"}}), 0, 0, 0, false},
        {"covered by a tile shifted one column right", drawn({{"AB..", "CD.."}, {".AB.", ".CD."}}), 0, 0, 0, false},
        {"covered by a tile shifted one row down", drawn({{"AB", "CD", ".."}, {"..", "AB", "CD"}}), 0, 0, 0, false},
        {"a tile beside it one layer up does not cover it", drawn({{"AB..", "CD.."}, {"..AB", "..CD"}}), 0, 0, 0, true},
        {"the tile on top is itself free", drawn({{"AB", "CD"}, {"AB", "CD"}}), 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helper.isFree(c.grid, c.layer, c.row, c.column), c.free);
        // The fast test agrees with the definition over the lists.
        const bool byLists = (helper.getLeftNeighbours(c.grid, c.layer, c.row, c.column).empty() ||
                              helper.getRightNeighbours(c.grid, c.layer, c.row, c.column).empty()) &&
                             helper.getTopNeighbours(c.grid, c.layer, c.row, c.column).empty();
        EXPECT_EQ(byLists, c.free);
    }
}

TEST(MahjongBoardHelper, MatchesEqualFacesAndTheTwoGroups) {
    struct Case {
        int a, b;
        bool match;
    };
    const Case cases[] = {
        {1, 1, true},   {12, 12, true}, {1, 2, false},  {34, 34, true}, {34, 35, false},
        {35, 38, true}, {36, 38, true}, {37, 35, true}, {38, 39, false}, {39, 42, true},
        {40, 42, true}, {41, 39, true}, {35, 42, false}, {33, 34, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(MahjongBoardHelper::facesMatch(c.a, c.b), c.match);
        EXPECT_EQ(MahjongBoardHelper::facesMatch(c.b, c.a), c.match);
    }
}

TEST(MahjongBoardHelper, ConstructionEnablesExactlyTheFreeTiles) {
    // Codes of tiles not placed yet block too, so the enabled state decided
    // at placement is that of the finished board: the middle tile starts
    // disabled although its right neighbour is placed after it.
    auto board = test::built(drawn({{"ABABAB", "CDCDCD"}, {"AB....", "CD...."}}), {1, 2, 3, 4});
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T3P0,0,4", "T4P1,0,0"}));
    EXPECT_FALSE(board.tile("T1P0,0,0").enabled);
    EXPECT_FALSE(board.tile("T2P0,0,2").enabled);
    test::expectEnabledAreExactlyTheFreeTiles(board);
}

TEST(MahjongBoardHelper, RemovingTheTopTileEnablesTheOneBeneath) {
    // Tile 1 has nothing beside it but tile 3 on top; tile 2 is elsewhere.
    auto board = test::built(drawn({{"AB..AB", "CD..CD"}, {"AB....", "CD...."}}), {1, 2, 3});
    EXPECT_FALSE(board.tile("T1P0,0,0").enabled);
    board.removePair("T3P1,0,0", "T2P0,0,4");
    EXPECT_TRUE(board.tile("T1P0,0,0").enabled);
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T1P0,0,0"}));
}

TEST(MahjongBoardHelper, RetestFollowsRemovalAndUndo) {
    // L T R . . X: T is blocked on both sides; R and X are free.
    auto board = test::built(drawn({{"ABABAB..AB", "CDCDCD..CD"}}), {1, 2, 3, 4});
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T1P0,0,0", "T3P0,0,4", "T4P0,0,8"}));

    board.removePair("T1P0,0,0", "T4P0,0,8");
    EXPECT_TRUE(board.tile("T2P0,0,2").enabled);
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T3P0,0,4", "T2P0,0,2"}));

    // Putting L back blocks T again and takes its id out; the others keep their order.
    board.undo();
    EXPECT_FALSE(board.tile("T2P0,0,2").enabled);
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T3P0,0,4", "T1P0,0,0", "T4P0,0,8"}));
    test::expectEnabledAreExactlyTheFreeTiles(board);
}

TEST(MahjongBoardHelper, RetestReachesTilesOffsetByHalfATile) {
    // The tile at (0, 1, 2) has N one row lower on its left and R one row
    // higher on its right; removing N frees it through the shared row.
    auto board = test::built(drawn({{"....AB..AB",
                                "..ABCD..CD",
                                "ABCD......",
                                "CD........"}}));
    const std::string t = "T3P0,1,2";
    EXPECT_FALSE(board.tile(t).enabled);
    board.removePair("T4P0,2,0", "T2P0,0,8");
    EXPECT_TRUE(board.tile(t).enabled);
    board.undo();
    EXPECT_FALSE(board.tile(t).enabled);
    test::expectEnabledAreExactlyTheFreeTiles(board);
}

TEST(MahjongBoardHelper, UndoOfAPairSideBySideLeavesTheFirstDisabled) {
    // Tiles 2 and 3 leave together; put back, 2 is free until 3 is back
    // on its right, and the retest around 3 disables it again.
    auto board = test::built(drawn({{"ABABAB", "CDCDCD"}}), {1, 2, 2});
    board.removePair("T2P0,0,2", "T2P0,0,4");
    EXPECT_EQ(test::texts(board.enabledTiles()), (std::vector<std::string>{"T1P0,0,0"}));
    board.undo();
    EXPECT_FALSE(board.tile("T2P0,0,2").enabled);
    test::expectEnabledAreExactlyTheFreeTiles(board);
}

TEST(MahjongBoardHelper, MoveTestAndHint) {
    struct Case {
        const char* name;
        mj::MahjongEnabledTiles enabled;
        bool possible;
        const char* tile1;
        const char* tile2;
    };
    const Case cases[] = {
        {"group members apart in the list", test::ids({"T39P0,0,0", "T3P0,0,4", "T40P0,2,0"}), true, "T40P0,2,0",
         "T39P0,0,0"},
        {"equal faces ordered by id text", test::ids({"T7P0,0,0", "T2P0,2,8", "T7P0,0,8", "T2P0,0,4"}), true,
         "T2P0,2,8", "T2P0,0,4"},
        {"first group", test::ids({"T38P0,0,0", "T1P0,0,2", "T35P0,0,4"}), true, "T38P0,0,0", "T35P0,0,4"},
        {"text order, not numeric order", test::ids({"T5P0,0,9", "T5P0,0,10"}), true, "T5P0,0,9", "T5P0,0,10"},
        {"group edges do not match", test::ids({"T34P0,0,0", "T35P0,0,2", "T38P0,0,4", "T39P0,0,6"}), true,
         "T38P0,0,4", "T35P0,0,2"},
        {"no pair", test::ids({"T34P0,0,0", "T35P0,0,2", "T39P0,0,6", "T1P0,0,8"}), false, nullptr, nullptr},
        {"one id", test::ids({"T1P0,0,0"}), false, nullptr, nullptr},
        {"none", {}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helper.isNextMovePossible(c.enabled), c.possible);
        if (c.possible) {
            const auto move = helper.nextPossibleMove(c.enabled);
            EXPECT_EQ(move.tile1.text(), c.tile1);
            EXPECT_EQ(move.tile2.text(), c.tile2);
        } else {
            EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { helper.nextPossibleMove(c.enabled); },
                "Next move is not possible!"));
        }
    }
}
