// The catalogue's data: every layout's counts, the four mode orders, and the
// lists built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "support/FailsWith.h"

namespace {

using mj::MahjongLevel;
using mj::MahjongLevels;

// Where faces is not 0, total is faces times copies, as in 54 = 9 * 6. Copies is then even, so
// every face can go out in pairs. The same total can fill two rows when the deals differ: 84 is
// both 14 * 6 and 21 * 4.
struct CountsRow {
    int total;
    int faces;
    int copies;
    // Layout numbers count from 1, so layout n sits at index n - 1 of the catalogue. A number may
    // appear in one row only.
    std::vector<int> layouts;
};

// Tile count and deal of every layout (faces 0: the pair-cycling deal).
const CountsRow COUNTS[] = {
    {54, 9, 6, {64}},
    {60, 15, 4, {128, 150, 183, 314}},
    {68, 17, 4, {56, 148, 154, 302}},
    {70, 7, 10, {118, 131}},
    {72, 18, 4, {111, 149, 306, 385}},
    {76, 19, 4, {138, 160, 312, 329}},
    {78, 13, 6, {151, 307, 316, 322}},
    {80, 20, 4, {1, 11, 76, 119, 141, 163, 175, 202, 317, 324, 335}},
    {84, 14, 6, {132, 136}},
    {84, 21, 4, {153, 159, 164, 168, 290, 294, 296, 303, 305, 315, 320, 333}},
    {88, 22, 4, {110, 112, 121, 124, 133, 135, 166, 206, 297, 300}},
    {90, 9, 10, {74, 125, 157, 304}},
    {90, 15, 6, {318, 319, 328, 330}},
    {92, 23, 4, {12, 126, 140, 142, 161, 167, 188, 201, 311, 338}},
    {96, 16, 6, {9}},
    {96, 24, 4, {38, 41, 50, 65, 114, 115, 130, 147, 179, 192, 267, 287, 298, 301, 325, 334, 339, 344}},
    {98, 0, 0, {227}},
    {100, 25, 4, {96, 122, 174, 178, 189, 260, 271, 275, 278, 321, 323, 331, 337, 354, 383}},
    {102, 17, 6, {70, 72, 152, 158, 284, 293, 295}},
    {104, 26, 4, {31, 44, 52, 54, 155, 180, 219, 224, 248, 263, 273, 292, 332, 377, 384, 398}},
    {106, 0, 0, {225, 228}},
    {108, 27, 4,
     {5, 21, 23, 120, 127, 145, 176, 184, 187, 194, 204, 208, 222, 226, 230, 234, 235, 251, 262, 270,
      279, 343, 347, 362, 369, 371, 387}},
    {110, 11, 10, {108, 113, 116, 123}},
    {112, 28, 4, {48, 49, 139, 181, 185, 205, 223, 308, 310, 346, 348, 366, 381}},
    {114, 19, 6, {36, 165, 169, 216, 239, 255, 309, 336, 363, 376, 395}},
    {116, 29, 4, {10, 15, 97, 137, 143, 172, 274, 313, 327, 356, 380}},
    {118, 0, 0, {217, 396}},
    {120, 20, 6, {326}},
    {120, 30, 4, {32, 34, 47, 53, 68, 73, 75, 79, 86, 98, 100, 109, 144, 170, 182, 244, 264, 285, 364}},
    {122, 0, 0, {215, 233, 394}},
    {124, 31, 4, {198, 210, 240, 265, 266, 276, 277, 299, 367, 389}},
    {126, 21, 6, {213, 242, 280, 392}},
    {128, 32, 4, {117, 156, 171, 191, 245, 269}},
    {132, 22, 6, {162}},
    {132, 33, 4, {229, 232, 246, 247, 250, 258, 283, 291, 351, 359, 374, 378}},
    {136, 17, 8, {197}},
    {136, 34, 4, {25, 45, 57, 60, 85, 93, 102, 105, 146, 212, 254, 256, 272, 391}},
    {138, 23, 6, {16, 92, 349}},
    {140, 35, 4, {220, 252, 281, 345, 357, 379, 399}},
    {144, 36, 4, {2, 63, 81, 82, 134, 193, 200, 218, 243, 360, 368, 373, 375, 397}},
    {146, 0, 0, {211, 390}},
    {148, 37, 4, {361}},
    {150, 15, 10, {55, 69, 77, 83, 99, 129, 190}},
    {150, 25, 6, {249, 261, 350, 358}},
    {152, 38, 4, {28, 186, 199, 203, 231, 257, 289, 372, 382}},
    {156, 26, 6, {365, 370}},
    {156, 39, 4, {104, 214, 286, 342, 393}},
    {158, 0, 0, {237}},
    {160, 20, 8, {352}},
    {160, 40, 4, {58, 80, 87, 90, 91, 94, 107, 173, 177, 195, 238, 259}},
    {162, 27, 6, {207, 236, 288, 355, 386}},
    {164, 41, 4, {268}},
    {168, 21, 8, {196, 353}},
    {168, 42, 4, {22, 29, 30, 35, 43, 106, 209, 253, 282, 388}},
    {176, 22, 8, {24, 33, 62, 71, 241}},
    {180, 30, 6, {27, 341}},
    {184, 23, 8, {20, 39}},
    {188, 0, 0, {221, 400}},
    {190, 19, 10, {84}},
    {192, 24, 8, {8, 17}},
    {200, 25, 8, {18, 37, 66, 89}},
    {208, 26, 8, {59, 88}},
    {220, 22, 10, {101}},
    {224, 28, 8, {4, 6, 7, 13, 14, 46, 61, 95, 103}},
    {230, 23, 10, {67}},
    {240, 30, 8, {3, 19, 42}},
    {256, 32, 8, {26, 40, 51, 78, 340}},
};

// Layout numbers in playing order, 20 to a line. The first 15 lines hold layouts 1 to 300 and the
// last 5 hold 301 to 400; a number must not cross from one block to the other.
const int NORMAL_ORDER[400] = {
    64, 183, 128, 150, 148, 154, 56, 131, 118, 111, 149, 138, 160, 151, 119, 76, 1, 11, 163, 175,
    202, 141, 153, 159, 136, 164, 168, 290, 294, 296, 132, 135, 133, 121, 110, 112, 166, 297, 300, 206,
    124, 157, 74, 125, 140, 142, 161, 167, 126, 201, 188, 12, 9, 130, 115, 114, 50, 147, 41, 179,
    287, 298, 192, 267, 38, 65, 227, 96, 122, 178, 260, 271, 278, 275, 189, 174, 158, 152, 70, 293,
    295, 284, 72, 52, 31, 54, 44, 219, 180, 263, 248, 273, 292, 224, 155, 228, 225, 145, 23, 21,
    5, 120, 176, 187, 194, 208, 184, 204, 222, 226, 234, 230, 251, 262, 270, 279, 235, 127, 116, 108,
    113, 123, 139, 49, 181, 205, 185, 223, 48, 165, 169, 216, 255, 239, 36, 143, 274, 15, 137, 97,
    172, 10, 217, 144, 100, 109, 79, 86, 75, 73, 68, 53, 47, 34, 32, 98, 182, 264, 285, 244,
    170, 215, 233, 265, 266, 210, 198, 240, 276, 299, 277, 213, 280, 242, 171, 156, 269, 191, 245, 117,
    229, 232, 246, 247, 283, 258, 291, 250, 162, 102, 60, 85, 57, 45, 93, 146, 25, 197, 272, 212,
    256, 254, 105, 92, 16, 220, 281, 252, 82, 134, 81, 63, 2, 193, 200, 218, 243, 211, 55, 99,
    69, 77, 83, 249, 190, 261, 129, 186, 231, 199, 203, 289, 257, 28, 286, 214, 104, 237, 107, 94,
    80, 90, 91, 173, 87, 195, 238, 177, 259, 58, 207, 288, 236, 268, 43, 106, 35, 30, 29, 196,
    253, 209, 282, 22, 71, 62, 33, 241, 24, 27, 39, 20, 221, 84, 17, 8, 66, 37, 18, 89,
    59, 88, 101, 95, 61, 14, 4, 13, 6, 7, 46, 103, 67, 42, 19, 3, 51, 40, 26, 78,
    344, 387, 324, 305, 393, 321, 334, 389, 357, 309, 327, 380, 398, 316, 396, 343, 304, 326, 392, 355,
    375, 314, 341, 368, 335, 363, 358, 331, 383, 350, 329, 386, 340, 322, 352, 384, 391, 365, 359, 395,
    332, 346, 328, 376, 310, 362, 349, 374, 318, 319, 302, 382, 354, 371, 313, 388, 306, 315, 390, 338,
    347, 397, 385, 364, 348, 303, 379, 367, 378, 399, 353, 370, 339, 366, 356, 323, 325, 394, 377, 360,
    372, 336, 337, 312, 369, 373, 345, 311, 320, 308, 342, 317, 307, 351, 333, 361, 400, 330, 301, 381,
};

// Pins just the start of each block of a mode's order: 12 places from index 0 and 6 from index
// 300. The places between are held only by the checks that each block is complete and that the
// orders differ.
struct FixedPositions {
    const char* mode;
    std::vector<int> first12;
    std::vector<int> from301;
};

// NORMAL is missing here because its whole order is compared with NORMAL_ORDER.
const FixedPositions FIXED[] = {
    {"RACE", {82, 275, 92, 121, 297, 157, 173, 232, 87, 123, 288, 120}, {319, 378, 345, 310, 303, 332}},
    {"CHASE", {92, 35, 259, 187, 98, 203, 128, 152, 23, 42, 159, 194}, {359, 399, 306, 329, 318, 375}},
    {"MEMORY", {226, 8, 296, 84, 264, 132, 79, 263, 193, 219, 119, 275}, {362, 335, 322, 341, 319, 360}},
};

int countOf(const std::string& text, char ch) { return static_cast<int>(std::count(text.begin(), text.end(), ch)); }

}  // namespace

// Walks the expected table, not the catalogue, and so checks the table too: a layout listed twice
// stops the test at the insert, and one left out shows in the final size of 400.
TEST(Catalogue, EveryLayoutCarriesItsCountsAndDeal) {
    const auto& layouts = MahjongLevels::catalogue();
    ASSERT_EQ(layouts.size(), 400u);
    std::set<int> seen;
    // Counts layouts by copies per face. An empty optional is a valid key and sorts before every
    // number, so the layouts without a fixed deal get an entry of their own.
    std::map<std::optional<int>, int> byCopies;
    for (const auto& row : COUNTS) {
        for (int n : row.layouts) {
            SCOPED_TRACE("layout " + std::to_string(n));
            ASSERT_TRUE(seen.insert(n).second);
            // at() throws for a number outside 1 to 400 where plain indexing would read past the
            // end. A 0 is caught as well, since -1 turns into a huge unsigned index.
            const MahjongLevel& level = layouts.at(static_cast<std::size_t>(n - 1));
            EXPECT_EQ(level.totalNumberOfTiles, row.total);
            // Each tile has one 'A' cell in the layout text, so counting that letter gives the
            // number of tiles independently of the stored total.
            EXPECT_EQ(countOf(level.levelDetail, 'A'), row.total);
            // A 0 in the table stands for an absent value. The level must hold empty optionals
            // here, not zeros.
            if (row.faces == 0) {
                EXPECT_FALSE(level.numberOfTiles.has_value());
                EXPECT_FALSE(level.numberOfPairs.has_value());
            } else {
                // Comparing an optional with a plain int is false when the optional is empty, so
                // these lines also check that the values are present.
                EXPECT_EQ(level.numberOfTiles, row.faces);
                EXPECT_EQ(level.numberOfPairs, row.copies);
            }
            ++byCopies[level.numberOfPairs];
        }
    }
    EXPECT_EQ(seen.size(), 400u);
    // The groups add up to the whole catalogue: 13 + 279 + 52 + 36 + 20 = 400.
    EXPECT_EQ(byCopies, (std::map<std::optional<int>, int>{
                            {std::nullopt, 13}, {4, 279}, {6, 52}, {8, 36}, {10, 20}}));
}

// Samples both ends and two places between, each constant against the entry one index below its
// number. The last check rules out constants that all share one text.
TEST(Catalogue, LayoutConstantsAreTheCatalogueTexts) {
    const auto& layouts = MahjongLevels::catalogue();
    EXPECT_EQ(MahjongLevel::LEVEL_1, layouts[0].levelDetail);
    EXPECT_EQ(MahjongLevel::LEVEL_64, layouts[63].levelDetail);
    EXPECT_EQ(MahjongLevel::LEVEL_227, layouts[226].levelDetail);
    EXPECT_EQ(MahjongLevel::LEVEL_400, layouts[399].levelDetail);
    EXPECT_NE(MahjongLevel::LEVEL_1, MahjongLevel::LEVEL_2);
}

TEST(Catalogue, NormalPlaysTheListedOrder) {
    const auto& order = MahjongLevels::layoutOrder("NORMAL");
    // Must stop the test on a wrong size: the comparison below takes its length from order alone
    // and would read past the 400 entries of NORMAL_ORDER if order were longer.
    ASSERT_EQ(order.size(), 400u);
    EXPECT_TRUE(std::equal(order.begin(), order.end(), std::begin(NORMAL_ORDER)));
    // The first block climbs in size; the second is not sorted.
    const auto& layouts = MahjongLevels::catalogue();
    auto total = [&](int n) { return layouts[static_cast<std::size_t>(n - 1)].totalNumberOfTiles; };
    // Neighbours of equal size are allowed: layouts 183 and 128 both have 60 tiles. The second
    // block starts with 96, 108 and 80 tiles, which is why the check ends at index 300.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.begin() + 300,
                               [&](int a, int b) { return total(a) < total(b); }));
}

// Sorting each block by itself and comparing it with 1 to 300 and 301 to 400 catches a repeated, a
// missing and a misplaced layout at once. If 305 stood in the first block, that block would sort
// to end in 305 instead of 300.
TEST(Catalogue, EveryModeUsesEachLayoutOnceWithinItsBlock) {
    std::vector<int> first(300), second(100);
    std::iota(first.begin(), first.end(), 1);
    std::iota(second.begin(), second.end(), 301);
    for (auto mode : mj::MahjongGameModes::ALL) {
        SCOPED_TRACE(std::string(mode));
        // A copy, unlike the references taken in the other tests, because the sorting below must
        // not disturb the catalogue's own order.
        auto order = MahjongLevels::layoutOrder(mode);
        ASSERT_EQ(order.size(), 400u);
        std::sort(order.begin(), order.begin() + 300);
        std::sort(order.begin() + 300, order.end());
        EXPECT_TRUE(std::equal(first.begin(), first.end(), order.begin()));
        EXPECT_TRUE(std::equal(second.begin(), second.end(), order.begin() + 300));
    }
}

TEST(Catalogue, FreeModesKeepTheirListedPositionsAndAnOrderOfTheirOwn) {
    const auto& layouts = MahjongLevels::catalogue();
    auto total = [&](int n) { return layouts[static_cast<std::size_t>(n - 1)].totalNumberOfTiles; };
    // Starts with NORMAL and gains the three other orders in the loop. A set drops duplicates, so
    // a final size of 4 means that no two modes share an order.
    std::set<std::vector<int>> distinct{MahjongLevels::layoutOrder("NORMAL")};
    for (const auto& fixed : FIXED) {
        SCOPED_TRACE(fixed.mode);
        const auto& order = MahjongLevels::layoutOrder(fixed.mode);
        EXPECT_TRUE(std::equal(fixed.first12.begin(), fixed.first12.end(), order.begin()));
        EXPECT_TRUE(std::equal(fixed.from301.begin(), fixed.from301.end(), order.begin() + 300));
        // The listed places alone already break the climb. RACE, for one, opens with layout 82 at
        // 144 tiles and goes on to layout 275 at 100.
        EXPECT_FALSE(std::is_sorted(order.begin(), order.begin() + 300,
                                    [&](int a, int b) { return total(a) < total(b); }));
        distinct.insert(order);
    }
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(Catalogue, ModeListsAreTheLayoutsInTheModesOrder) {
    const auto& layouts = MahjongLevels::catalogue();
    for (auto mode : mj::MahjongGameModes::ALL) {
        SCOPED_TRACE(std::string(mode));
        const auto& levels = MahjongLevels::LEVELS(mode);
        const auto& order = MahjongLevels::layoutOrder(mode);
        ASSERT_EQ(levels.size(), 400u);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // order holds layout numbers and the catalogue counts from 0, hence the -1. Position i
            // in a mode's list must carry the same text and counts as that layout.
            const MahjongLevel& layout = layouts[static_cast<std::size_t>(order[i] - 1)];
            EXPECT_EQ(levels[i].levelDetail, layout.levelDetail);
            EXPECT_EQ(levels[i].totalNumberOfTiles, layout.totalNumberOfTiles);
            EXPECT_EQ(levels[i].numberOfTiles, layout.numberOfTiles);
            EXPECT_EQ(levels[i].numberOfPairs, layout.numberOfPairs);
        }
        // Compares addresses: a second call must hand back the very same list, not an equal one
        // built anew, so a reference taken earlier stays in step with later calls.
        EXPECT_EQ(&MahjongLevels::LEVELS(mode), &levels);
    }
    // Known places traced by hand: index 0 is layout 64 with 9 * 6 = 54 tiles, index 299 closes
    // the climbing block at 256, and index 300 starts the second block with layout 344 at 96.
    // Index 66 is layout 227, the first in this order without a fixed deal.
    const auto& normal = MahjongLevels::LEVELS("NORMAL");
    EXPECT_EQ(normal[0].levelDetail, MahjongLevel::LEVEL_64);
    EXPECT_EQ(normal[0].totalNumberOfTiles, 54);
    EXPECT_EQ(normal[0].numberOfTiles, 9);
    EXPECT_EQ(normal[0].numberOfPairs, 6);
    EXPECT_EQ(normal[299].totalNumberOfTiles, 256);
    EXPECT_EQ(normal[300].levelDetail, MahjongLevel::LEVEL_344);
    EXPECT_EQ(normal[300].totalNumberOfTiles, 96);
    EXPECT_EQ(normal[66].levelDetail, MahjongLevel::LEVEL_227);
    EXPECT_FALSE(normal[66].numberOfTiles.has_value());
}

// Mode names must match exactly, case included, so "normal" is refused although "NORMAL" exists.
// Both lookups throw; neither falls back to an empty list or to a default mode.
TEST(Catalogue, UnknownModesHaveNoList) {
    for (const char* name : {"", "normal", "0", "ZEN"}) {
        EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { MahjongLevels::LEVELS(name); }, "Unknown game mode!"));
        EXPECT_THROW(MahjongLevels::layoutOrder(name), std::runtime_error);
    }
}

TEST(MahjongLevel, TwoFormsAndTravelInsideValues) {
    // The short form leaves both deal counts empty. The total is kept as given and not counted
    // from the text, which has a single 'A' here against a total of 2.
    const MahjongLevel pairs("A,B;C,D", 2);
    EXPECT_EQ(pairs.levelDetail, "A,B;C,D");
    EXPECT_EQ(pairs.totalNumberOfTiles, 2);
    EXPECT_FALSE(pairs.numberOfTiles.has_value());
    EXPECT_FALSE(pairs.numberOfPairs.has_value());

    // The long form adds faces and copies, here 1 * 4 = 4 tiles. Wrapped in a value, the level
    // must keep its type and its counts; the type is asserted first because the reads below depend
    // on it.
    const fw::Value wrapped = fw::Value::object(MahjongLevel("A,B,A,B;C,D,C,D", 4, 1, 4));
    ASSERT_TRUE(wrapped.isObject<MahjongLevel>());
    EXPECT_EQ(wrapped.as<MahjongLevel>().numberOfTiles, 1);
    EXPECT_EQ(wrapped.as<MahjongLevel>().numberOfPairs, 4);
}
