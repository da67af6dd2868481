// Building the board: where each tile stands, the drawing order that makes
// tiles overlap into a stack, sizing into the play area, and where undo puts
// a tile back in the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "BoardRun.h"
#include "mahjong/model/MahjongLevels.h"

namespace {

using Ids = std::vector<std::string>;

struct Construction : ::testing::Test {
    test::BoardRun b;
};

TEST_F(Construction, TileStandsByItsAnchorLayerAndBackgroundSize) {
    // One tile per layer, the top one anchored at (2, 4, 6).
    const std::vector<std::string> empty(6, "........");
    std::vector<std::string> top = empty;
    top[4] = "......AB";
    top[5] = "......CD";
    b.play({empty, empty, top}, {7});
    const auto& tile = b.tile("T7P2,4,6");
    const double w = tile->texture()->width(), h = tile->texture()->height();
    EXPECT_DOUBLE_EQ(tile->x(), 3 * w - 20);
    EXPECT_DOUBLE_EQ(tile->y(), 2 * h - 20);
    EXPECT_EQ(tile->layer(), 2);
    EXPECT_EQ(tile->row(), 4);
    EXPECT_EQ(tile->column(), 6);
    // The board alone selects: the view is no toggle of its own, and shows
    // the selection the board's change gives it.
    EXPECT_FALSE(tile->isToggle());
    b.tap("T7P2,4,6");
    EXPECT_TRUE(b.game.board().isSelected("T7P2,4,6"));
    EXPECT_TRUE(tile->isSelected());
}

TEST_F(Construction, DrawingOrderCoversLeftNeighboursAndLiftsTheChainToTheRight) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<int> faces;
        Ids order;
    };
    const Case cases[] = {
        {"side by side: the right one is drawn over the left one", {"ABAB", "CDCD"}, {1, 2}, {"T1P0,0,0", "T2P0,0,2"}},
        {"a left neighbour one row lower is drawn beneath",
         {"..AB", "ABCD", "CD.."},
         {1, 2},
         {"T2P0,1,0", "T1P0,0,2"}},
        {"the tiles chained to the right are lifted along",
         {"..ABAB", "ABCDCD", "CD...."},
         {1, 2, 3},
         {"T3P0,1,0", "T1P0,0,2", "T2P0,0,4"}},
        {"a tile reached along two paths ends above both",
         {"......AB..", "....ABCDAB", "..ABCDABCD", "ABCD..CD..", "CD........"},
         {1, 2, 3, 4, 5, 6},
         // T4 is lifted over T6, its chain after it: T2, then T1 and T5 to
         // the right of T2, then T3, which is to the right of both.
         {"T6P0,3,0", "T4P0,2,2", "T2P0,1,4", "T1P0,0,6", "T5P0,2,6", "T3P0,1,8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.play({c.rows}, c.faces);
        EXPECT_EQ(b.drawingOrder(), c.order);
    }
}

// Every tile is drawn over the tiles on its left, above it on screen and on
// the layers beneath, over the whole catalogue.
TEST_F(Construction, EveryCatalogueLayoutOverlapsTheRightWay) {
    mj::MahjongBoardHelper helper;
    int level = 0;
    for (const mj::MahjongLevel& layout : mj::MahjongLevels::catalogue()) {
        SCOPED_TRACE("layout " + std::to_string(++level));
        b.game.resetComponent();
        b.game.createBoard(mj::MahjongLayoutDetail::parse(layout.levelDetail),
                           helper.shuffleTiles(layout.totalNumberOfTiles, layout.numberOfTiles, layout.numberOfPairs,
                                             fw::ArrayUtility::defaultRandom()),
                           "NORMAL");
        const auto& grid = b.game.board().layoutDetail();
        int wrong = 0;
        for (const auto& [id, tile] : b.game.view().tiles()) {
            const int l = tile->layer(), r = tile->row(), c = tile->column();
            for (const auto& beneath : {helper.getLeftNeighbours(grid, l, r, c), helper.getUpperNeighbours(grid, l, r, c),
                                        helper.getUnderNeighbours(grid, l, r, c)}) {
                for (const std::string& other : beneath) {
                    if (b.childIndex(other) > b.childIndex(id.text())) ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        if (wrong > 0) break;
    }
}

// The drawing order as the plain rule states it: views appended in the scan
// order of their anchors, and at every cell whose left cell holds a tile
// drawn over this cell's tile, that tile lifted to the top followed by its
// chain of right neighbours, every path walked, a tile reached twice lifted
// twice. The controller walks each step's last entries only.
Ids plainDrawingOrder(const mj::MahjongLayoutDetail& grid) {
    const mj::MahjongBoardHelper helper;
    Ids order;
    auto indexOf = [&](const std::string& id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    auto lift = [&](const std::string& id) {
        order.erase(order.begin() + indexOf(id));
        order.push_back(id);
    };
    auto placed = [&](std::string_view id) { return std::find(order.begin(), order.end(), id) != order.end(); };
    grid.forEachCell([&](int l, int r, int c) {
        const std::string v(grid.read(l, r, c));
        const std::string u(grid.read(l, r, c - 1));
        if (v.size() > 1 && !placed(v)) order.push_back(v);
        if (v.size() < 2 || u.size() < 2 || u == v || indexOf(u) < indexOf(v)) return;
        lift(v);
        const auto anchor = mj::MahjongTileId::parse(v);
        std::deque<std::string> queue;
        for (auto& f : helper.getRightNeighbours(grid, anchor.layer(), anchor.row(), anchor.column())) queue.push_back(f);
        while (!queue.empty()) {
            const std::string f = queue.front();
            queue.pop_front();
            if (!placed(f)) continue;
            lift(f);
            const auto at = mj::MahjongTileId::parse(f);
            for (auto& next : helper.getRightNeighbours(grid, at.layer(), at.row(), at.column())) queue.push_back(next);
        }
    });
    return order;
}

TEST_F(Construction, TheShortenedDrawingOrderWalkGivesThePlainOrderOnEveryCatalogueLayout) {
    mj::MahjongBoardHelper helper;
    int level = 0;
    for (const mj::MahjongLevel& layout : mj::MahjongLevels::catalogue()) {
        SCOPED_TRACE("layout " + std::to_string(++level));
        b.game.createBoard(mj::MahjongLayoutDetail::parse(layout.levelDetail),
                           helper.shuffleTiles(layout.totalNumberOfTiles, layout.numberOfTiles, layout.numberOfPairs,
                                             fw::ArrayUtility::defaultRandom()),
                           "NORMAL");
        ASSERT_EQ(b.drawingOrder(), plainDrawingOrder(b.game.board().layoutDetail()));
    }
}

TEST_F(Construction, TilesStartDisabledWhenBothSidesOrTheirTopAreTaken) {
    // Layer 0: a row of three, whose middle one meets the code of the third
    // (not placed yet) on its right; (0,2,0) has the right half of a layer-1
    // tile over it.
    b.play({{"ABABAB..", "CDCDCD..", "AB....AB", "CD....CD"}, {"........", "........", ".AB.....", ".CD....."}},
           {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(b.enabled(), (Ids{"T1P0,0,0", "T3P0,0,4", "T5P0,2,6", "T6P1,2,1"}));
    EXPECT_FALSE(b.tile("T2P0,0,2")->isEnabled());
    EXPECT_FALSE(b.tile("T4P0,2,0")->isEnabled()) << "half covered by the next layer";
    EXPECT_TRUE(b.tile("T1P0,0,0")->isEnabled());
}

TEST_F(Construction, BoardIsScaledAndCentredInThePlayArea) {
    struct Case {
        int rows, cells, layers;
        double ratio, x, y;
    };
    const Case cases[] = {
        {8, 30, 5, 924.0 / 810, 50, 397 - 293 * (924.0 / 810) / 2},      // the width decides
        {16, 20, 3, 600.0 / 551, 512 - 540 * (600.0 / 551) / 2, 97},     // the height decides
    };
    for (const Case& c : cases) {
        const std::vector<std::string> layer(static_cast<std::size_t>(c.rows), std::string(static_cast<std::size_t>(c.cells), '.'));
        b.play(std::vector<std::vector<std::string>>(static_cast<std::size_t>(c.layers), layer), {});
        EXPECT_NEAR(b.board().scaleX(), c.ratio, 1e-9);
        EXPECT_NEAR(b.board().scaleY(), c.ratio, 1e-9);
        EXPECT_NEAR(b.board().x(), c.x, 1e-9);
        EXPECT_NEAR(b.board().y(), c.y, 1e-9);
    }
    EXPECT_NEAR(512 - 540 * (600.0 / 551) / 2, 217.99, 0.005);
    EXPECT_NEAR(397 - 293 * (924.0 / 810) / 2, 229.88, 0.005);
}

TEST_F(Construction, UndoPutsATileBeneathItsLowestDrawnLowerOrRightNeighbour) {
    // The spot (0,0,2) between L (0,0,0) and R (0,0,4), with D (0,2,2) below
    // it, and seven more tiles along row 4.
    b.play({{"AB..AB", "CD..CD", "..AB..", "..CD..", "ABABAB", "CDCDCD", "ABABAB", "CDCDCD", "AB....", "CD...."}},
           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Ids order = {"T4P0,4,0", "T5P0,4,2", "T6P0,4,4", "T7P0,6,0", "T8P0,6,2", "T9P0,6,4", "T10P0,8,0"};
    order.insert(order.begin() + 2, "T1P0,0,0");
    order.insert(order.begin() + 5, "T2P0,0,4");
    order.insert(order.begin() + 9, "T3P0,2,2");
    for (std::size_t i = 0; i < order.size(); ++i) b.board().setChildIndex(*b.tile(order[i]), static_cast<int>(i));
    ASSERT_EQ(b.drawingOrder(), order);

    EXPECT_EQ(b.game.view().calculateChildIndex(0, 0, 2), 5);
    b.game.view().addTile({mj::MahjongTileId(11, 0, 0, 2), false}, 5);
    EXPECT_EQ(b.childIndex("T11P0,0,2"), 5);
    EXPECT_EQ(b.childIndex("T2P0,0,4"), 6);
}

TEST_F(Construction, UndoWithoutLowerOrRightNeighboursGoesBeneathTheLastTile) {
    // Forty tiles in two rows of twenty; the spot (0,4,0) has only an upper neighbour.
    std::string row;
    std::string bottom;
    for (int i = 0; i < 20; ++i) row += "AB", bottom += "CD";
    std::vector<int> faces(40);
    for (int i = 0; i < 40; ++i) faces[static_cast<std::size_t>(i)] = i % 42 + 1;
    b.play({{row, bottom, row, bottom, "..", ".."}}, faces);
    ASSERT_EQ(b.board().numChildren(), 40);
    EXPECT_EQ(b.game.view().calculateChildIndex(0, 4, 0), 39);
}

TEST_F(Construction, ChildIndexOnAnEmptyBoardOrWithFloorAboveCeilingIsMinusOne) {
    b.play({{"....", "...."}}, {});
    EXPECT_EQ(b.game.view().calculateChildIndex(0, 0, 0), -1);

    // Left neighbour drawn over the right one: no index fits between them.
    b.play({{"AB..AB", "CD..CD"}}, {1, 2});
    b.board().setChildIndex(*b.tile("T1P0,0,0"), 1);
    EXPECT_EQ(b.game.view().calculateChildIndex(0, 0, 2), -1);
}

}  // namespace
