/*
 * Pins the two text forms the board code rests on: the layout grid and the tile id. The grid tests
 * first compare parsed text with grids built cell by cell, and the later ones then use parse
 * itself to write the grid they expect. Reads and writes are held to different rules at the edges:
 * a read outside yields an empty string, a write outside throws. The id tests go both ways between
 * numbers and text, then list texts that must be refused.
 */
#include <gtest/gtest.h>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongLayoutDetail.h"
#include "mahjong/board/MahjongTileId.h"

using mj::MahjongLayoutDetail;
using mj::MahjongTileId;
using Layer = MahjongLayoutDetail::Layer;

TEST(MahjongLayoutDetail, ParsesLayersRowsAndCells) {
    EXPECT_EQ(MahjongLayoutDetail::parse("A,B;C,D"), MahjongLayoutDetail({Layer{{"A", "B"}, {"C", "D"}}}));

    // The column of "E" on the left shifts the tile, so its anchor "A" is at layer 0, row 0,
    // column 1, the argument order of read.
    const auto two = MahjongLayoutDetail::parse("E,A,B;E,C,D|E,E,E;E,E,E");
    EXPECT_EQ(two, MahjongLayoutDetail({Layer{{"E", "A", "B"}, {"E", "C", "D"}}, Layer{{"E", "E", "E"}, {"E", "E", "E"}}}));
    EXPECT_EQ(two.read(0, 0, 1), "A");
    EXPECT_EQ(two.rowCount(1), 2);
    EXPECT_EQ(two.columnCount(1, 0), 3);
}

TEST(MahjongLayoutDetail, KeepsEmptyPiecesAndTrimsNothing) {
    // Not valid layouts, but the split must neither drop nor trim anything.
    EXPECT_EQ(MahjongLayoutDetail::parse(""), MahjongLayoutDetail({Layer{{""}}}));
    EXPECT_EQ(MahjongLayoutDetail::parse("A,,B"), MahjongLayoutDetail({Layer{{"A", "", "B"}}}));
    // The ";" before "|" opens a second row, so layer 0 has two rows and the second holds one
    // empty cell.
    EXPECT_EQ(MahjongLayoutDetail::parse("A;|E"), MahjongLayoutDetail({Layer{{"A"}, {""}}, Layer{{"E"}}}));
    EXPECT_EQ(MahjongLayoutDetail::parse(" A,B "), MahjongLayoutDetail({Layer{{" A", "B "}}}));
    // Rows keep their own lengths.
    const auto ragged = MahjongLayoutDetail::parse("E;E,E,E");
    EXPECT_EQ(ragged.columnCount(0, 0), 1);
    EXPECT_EQ(ragged.columnCount(0, 1), 3);
}

// Neighbour checks may probe past an edge without testing bounds first, as the level layouts test
// does with the cells right of and below an anchor.
TEST(MahjongLayoutDetail, ReadsOutsideTheGridGiveNothingAndCountAsEmpty) {
    const auto grid = MahjongLayoutDetail::parse("A,B;C,D|E,E;E,E");
    struct Case {
        int layer, row, column;
    };
    const Case outside[] = {
        {0, 0, -1},  // left of column 0
        {0, -1, 0},  // above row 0
        {0, 2, 0},   // below the last row
        {0, 0, 2},   // past the row's last cell
        {2, 0, 0},   // above the top layer
        {-1, 0, 0},  // beneath layer 0
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(testing::Message() << c.layer << "," << c.row << "," << c.column);
        EXPECT_EQ(grid.read(c.layer, c.row, c.column), "");
        EXPECT_FALSE(grid.isOccupied(c.layer, c.row, c.column));
    }
    EXPECT_TRUE(grid.isOccupied(0, 1, 1));
    EXPECT_FALSE(grid.isOccupied(1, 1, 1));  // "E"
}

TEST(MahjongLayoutDetail, WritesStayInsideTheGrid) {
    auto grid = MahjongLayoutDetail::parse("E,E,E;E,E,E");
    grid.writeFootprintCodes(0, 0, 1);
    EXPECT_EQ(grid, MahjongLayoutDetail::parse("E,A,B;E,C,D"));
    // A footprint cut off at an edge is refused and leaves the grid untouched.
    EXPECT_THROW(grid.writeFootprint(0, 1, 0, "X"), std::out_of_range);
    // Columns run from 0 to 2, so an anchor at column 2 would need column 3. The comparison below
    // also fails if the cells inside the grid were written before the throw.
    EXPECT_THROW(grid.writeFootprint(0, 0, 2, "X"), std::out_of_range);
    EXPECT_THROW(grid.write(1, 0, 0, "X"), std::out_of_range);
    EXPECT_EQ(grid, MahjongLayoutDetail::parse("E,A,B;E,C,D"));

    EXPECT_EQ(grid.emptyCopy(), MahjongLayoutDetail::parse("E,E,E;E,E,E"));
}

TEST(MahjongLayoutDetail, SingleTileHoldsItsIdWhilePlacedAndEmptyAfterRemoval) {
    auto board = test::built(MahjongLayoutDetail::parse("A,B;C,D"), {12});
    // On a board all four cells hold the id of the tile's anchor, not the codes A to D.
    EXPECT_EQ(board.layoutDetail(), MahjongLayoutDetail({Layer{{"T12P0,0,0", "T12P0,0,0"}, {"T12P0,0,0", "T12P0,0,0"}}}));
    MahjongLayoutDetail grid = board.layoutDetail();
    grid.writeFootprint(0, 0, 0, MahjongLayoutDetail::EMPTY);
    EXPECT_EQ(grid, MahjongLayoutDetail::parse("E,E;E,E"));
}

TEST(MahjongTileId, BuildsAndReadsBack) {
    struct Case {
        int face, layer, row, column;
        const char* text;
    };
    const Case cases[] = {
        {5, 2, 10, 3, "T5P2,10,3"},
        {12, 0, 4, 6, "T12P0,4,6"},
        {42, 0, 0, 0, "T42P0,0,0"},
        {1, 4, 15, 29, "T1P4,15,29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MahjongTileId built(c.face, c.layer, c.row, c.column);
        EXPECT_EQ(built.text(), c.text);
        const auto read = MahjongTileId::parse(c.text);
        EXPECT_EQ(read, built);
        EXPECT_EQ(read.face(), c.face);
        EXPECT_EQ(read.layer(), c.layer);
        EXPECT_EQ(read.row(), c.row);
        EXPECT_EQ(read.column(), c.column);
    }
}

TEST(MahjongTileId, RefusesWhatIsNotAnId) {
    // Besides missing parts and stray characters, leading zeros are refused, so "T05P2,10,3"
    // cannot be a second spelling of "T5P2,10,3". The last text has a number too large for a
    // 32-bit int and must still give invalid_argument, not the out_of_range that std::stoi would
    // throw.
    for (const char* text : {"", "A", "E", "T5", "T5P", "T5P2,10", "T5P2,10,", "T5P2,10,3,", "T5P2,10,3 ", " T5P2,10,3",
                             "t5P2,10,3", "TP2,10,3", "T-5P2,10,3", "T+5P2,10,3", "T05P2,10,3", "T5P2,010,3",
                             "T5P2;10;3", "T99999999999P0,0,0"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(MahjongTileId::parse(text), std::invalid_argument);
    }
    EXPECT_THROW(MahjongTileId(5, -1, 0, 0), std::invalid_argument);
}
