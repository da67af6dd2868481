// The layout checker must catch what it is there to catch, or the catalogue
// checks would pass on anything.
#include <gtest/gtest.h>

#include "mahjong/model/Footprints.h"

TEST(Footprints, CountsFreeTilesAndFindsAClearingOrder) {
    struct Case {
        const char* name;
        const char* layout;
        int freeTiles;
        bool clearable;
    };
    const Case cases[] = {
        {"one tile", "A,B;C,D", 1, false},
        {"two side by side", "A,B,A,B;C,D,C,D", 2, true},
        {"three in a row: the middle one is held", "A,B,A,B,A,B;C,D,C,D,C,D", 2, false},
        {"two rows of two", "A,B,A,B;C,D,C,D;A,B,A,B;C,D,C,D", 4, true},
        {"tower of two: only the top is free", "A,B;C,D|A,B;C,D", 1, false},
        {"a tile over the halves of two", "A,B,A,B;C,D,C,D|E,A,B,E;E,C,D,E", 1, false},
        {"a half-offset top holds only the tile it covers",
         "A,B,A,B,A,B;C,D,C,D,C,D|E,A,B,E,E,E;E,C,D,E,E,E", 2, true},
        {"a left neighbour one row lower blocks", "E,E,A,B,A,B;A,B,C,D,C,D;C,D,E,E,E,E", 2, false},
        // Taking the two loose tiles first would strand the tower; the top
        // has to go with one of them.
        {"tower and two loose tiles", "A,B,E,A,B,E,A,B;C,D,E,C,D,E,C,D|A,B,E,E,E,E,E,E;C,D,E,E,E,E,E,E", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Footprints f(c.layout);
        ASSERT_TRUE(f.problems().empty()) << f.problems().front();
        EXPECT_TRUE(f.floatingTiles().empty());
        EXPECT_EQ(f.freeTileCount(), c.freeTiles);
        EXPECT_EQ(f.clearable(), c.clearable);
    }
}

TEST(Footprints, ReportsBrokenGrids) {
    const char* broken[] = {
        "A,B;C,E",                          // a quarter missing
        "E,A;E,C",                          // a footprint cut off at the edge
        "A,A,B;C,C,D",                      // overlapping footprints
        "A,B,B;C,D,E",                      // a quarter without a footprint
        "A,B;C,X",                          // no such code
        "A,B;C,D,E",                        // rows of different lengths
        "A,B;C,D|A,B",                      // an upper layer of another shape
        "A,B,A,B;C,D,C,D|E,E,E,E;E,E,E,E",  // an empty layer
        "",                                 // nothing at all
    };
    for (const char* layout : broken) {
        EXPECT_FALSE(test::Footprints(layout).problems().empty()) << '"' << layout << '"';
    }
}

TEST(Footprints, FindsTilesOverEmptySpace) {
    const auto floating = test::Footprints("A,B,E,E;C,D,E,E|E,A,B,E;E,C,D,E").floatingTiles();
    ASSERT_EQ(floating.size(), 1u);
    EXPECT_EQ(floating[0].layer, 1);
    EXPECT_EQ(floating[0].column, 1);
}

TEST(Footprints, ScalesByTheBoxOfLayerZero) {
    // 8 rows of 30 cells in 5 layers: a box of 810 by 293, so the width decides.
    std::string empty = "E";
    for (int i = 1; i < 30; ++i) empty += ",E";
    std::string layer0 = "A,B" + empty.substr(3) + ";C,D" + empty.substr(3);
    std::string upper = empty + ";" + empty;
    for (int i = 2; i < 8; ++i) {
        layer0 += ";" + empty;
        upper += ";" + empty;
    }
    test::Footprints f(layer0 + "|" + upper + "|" + upper + "|" + upper + "|" + upper);
    EXPECT_EQ(f.columns(), 30);
    EXPECT_EQ(f.rows(), 8);
    EXPECT_NEAR(f.scaleRatio(), 924.0 / 810, 1e-9);
}
