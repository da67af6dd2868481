#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "mahjong/board/MahjongRedeal.h"
#include "support/SeededRandom.h"

using mj::MahjongBoardHelper;
using mj::MahjongLayoutDetail;
using mj::MahjongRedeal;
using test::drawn;
using test::seeded;

namespace {

std::map<int, int> countFaces(const std::vector<int>& faces) {
    std::map<int, int> counts;
    for (int f : faces) ++counts[f];
    return counts;
}

// Always takes the first of what is left: the shuffle keeps the order.
double first() { return 0.0; }

// Faces by footprint: anchor text "layer,row,column" to face.
std::map<std::string, int> facesByFootprint(const MahjongLayoutDetail& grid) {
    std::map<std::string, int> faces;
    for (const auto& id : MahjongRedeal::getRemainingTiles(grid)) {
        faces[std::to_string(id.layer()) + "," + std::to_string(id.row()) + "," + std::to_string(id.column())] =
            id.face();
    }
    return faces;
}

}  // namespace

TEST(MahjongDeal, CountsOfEachFace) {
    struct Case {
        const char* name;
        int total;
        std::optional<int> numberOfTiles, numberOfPairs;
        int faces;             // distinct faces dealt
        int manyUpTo, many, others;  // faces 1..manyUpTo come `many` times, the rest `others` times
    };
    const Case cases[] = {
        {"cycling 98", 98, std::nullopt, std::nullopt, 42, 7, 4, 2},
        {"cycling 188", 188, std::nullopt, std::nullopt, 42, 10, 6, 4},
        {"cycling 84: each face once round", 84, std::nullopt, std::nullopt, 42, 0, 0, 2},
        {"rounds (54, 9, 6)", 54, 9, 6, 9, 9, 6, 0},
        {"rounds (144, 36, 4)", 144, 36, 4, 36, 36, 4, 0},
    };
    const MahjongBoardHelper helper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dealt = helper.shuffleTiles(c.total, c.numberOfTiles, c.numberOfPairs, seeded(1));
        EXPECT_EQ(static_cast<int>(dealt.size()), c.total);
        const auto counts = countFaces(dealt);
        EXPECT_EQ(static_cast<int>(counts.size()), c.faces);
        for (const auto& [face, count] : counts) {
            EXPECT_EQ(count, face <= c.manyUpTo ? c.many : c.others) << "face " << face;
        }
    }
}

TEST(MahjongDeal, OrderBeforeTheShuffle) {
    const MahjongBoardHelper helper;
    EXPECT_EQ(helper.shuffleTiles(6, std::nullopt, std::nullopt, first), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(helper.shuffleTiles(6, 3, 2, first), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    // After 42 the cycle starts again at 1.
    const auto long_ = helper.shuffleTiles(88, std::nullopt, std::nullopt, first);
    EXPECT_EQ(std::vector<int>(long_.begin() + 82, long_.end()), (std::vector<int>{42, 42, 1, 1, 2, 2}));
    // An odd total gets one face more: faces go in twos.
    EXPECT_EQ(helper.shuffleTiles(3, std::nullopt, std::nullopt, first), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_TRUE(helper.shuffleTiles(0, std::nullopt, std::nullopt, first).empty());
}

TEST(MahjongDeal, RefusesCountsThatCannotBeDealt) {
    const MahjongBoardHelper helper;
    EXPECT_THROW(helper.shuffleTiles(54, 9, std::nullopt, first), std::invalid_argument);
    EXPECT_THROW(helper.shuffleTiles(86, 43, 2, first), std::invalid_argument);
    EXPECT_THROW(helper.shuffleTiles(4, -1, 4, first), std::invalid_argument);
    EXPECT_THROW(helper.shuffleTiles(4, 2, -2, first), std::invalid_argument);
}

TEST(MahjongRedeal, RemainingTilesInScanOrderOfAnchors) {
    // Tile 2 is anchored one row lower than tile 1 but further left: scan
    // order meets tile 1's anchor first.
    auto board = test::built(drawn({{"..AB", "ABCD", "CD.."}, {"AB..", "CD..", "...."}}), {5, 7, 9});
    EXPECT_EQ(test::texts(MahjongRedeal::getRemainingTiles(board.layoutDetail())),
              (std::vector<std::string>{"T5P0,0,2", "T7P0,1,0", "T9P1,0,0"}));
    board.removePair("T5P0,0,2", "T9P1,0,0");
    EXPECT_EQ(test::texts(MahjongRedeal::getRemainingTiles(board.layoutDetail())), (std::vector<std::string>{"T7P0,1,0"}));
}

TEST(MahjongRedeal, GridsGiveEachFootprintOneIdAndItsCodes) {
    auto board = test::built(drawn({{"..AB", "ABCD", "CD.."}}), {5, 7});
    const auto shuffled = test::ids({"T7P0,1,0", "T5P0,0,2"});
    const auto grids = MahjongRedeal::buildGrids(board.layoutDetail(), shuffled);
    EXPECT_EQ(grids.codeGrid, drawn({{"..AB", "ABCD", "CD.."}}));
    EXPECT_EQ(grids.idGrid, MahjongLayoutDetail({MahjongLayoutDetail::Layer{
                                {"E", "E", "T7P0,1,0", "T7P0,1,0"},
                                {"T5P0,0,2", "T5P0,0,2", "T7P0,1,0", "T7P0,1,0"},
                                {"T5P0,0,2", "T5P0,0,2", "E", "E"}}}));
    EXPECT_EQ(MahjongRedeal::faceAt(grids.idGrid, 0, 1, 0), 5);
    // The ids must be the board's own, as many as it has tiles.
    EXPECT_THROW(MahjongRedeal::buildGrids(board.layoutDetail(), test::ids({"T7P0,1,0"})), std::logic_error);
    EXPECT_THROW(MahjongRedeal::buildGrids(board.layoutDetail(), test::ids({"T7P0,1,0", "T5P0,0,2", "T1P0,0,0"})),
                 std::logic_error);
}

TEST(MahjongRedeal, MovesOnlyFacesOverTheSameFootprints) {
    auto board = test::built(drawn({{"ABABAB", "CDCDCD", "AB..AB", "CD..CD"}, {".AB...", ".CD...", "......", "......"}}),
                        {1, 2, 3, 4, 5, 6});
    board.removePair("T6P1,0,1", "T5P0,2,4");
    const auto before = facesByFootprint(board.layoutDetail());

    // Taking the first of what is left every time keeps every face in place.
    board.redeal(false, first);
    EXPECT_EQ(facesByFootprint(board.layoutDetail()), before);

    // Taking the last every time hands the faces out in reverse scan order;
    // the ids change with the faces they carry.
    // (The board's own re-deal would deal again: these faces show no move.)
    const auto reversed = MahjongRedeal::redeal(board.layoutDetail(), [] { return 0.999; });
    std::vector<std::string> dealt;
    for (const auto& id : MahjongRedeal::getRemainingTiles(board.layoutDetail())) {
        const int face = MahjongRedeal::faceAt(reversed.idGrid, id.layer(), id.row(), id.column());
        dealt.push_back(mj::MahjongTileId(face, id.layer(), id.row(), id.column()).text());
    }
    EXPECT_EQ(dealt,
              (std::vector<std::string>{"T4P0,0,0", "T3P0,0,2", "T2P0,0,4", "T1P0,2,0"}));
    test::expectEnabledAreExactlyTheFreeTiles(board);

    // Any draws: same footprints, same faces overall, enabled = free.
    for (unsigned seed = 0; seed < 20; ++seed) {
        board.redeal(false, seeded(seed));
        auto after = facesByFootprint(board.layoutDetail());
        std::vector<int> facesBefore, facesAfter;
        for (const auto& [where, face] : before) {
            ASSERT_EQ(after.count(where), 1u) << where;
            facesBefore.push_back(face);
            facesAfter.push_back(after[where]);
        }
        EXPECT_EQ(after.size(), before.size());
        std::sort(facesBefore.begin(), facesBefore.end());
        std::sort(facesAfter.begin(), facesAfter.end());
        EXPECT_EQ(facesAfter, facesBefore);
        test::expectEnabledAreExactlyTheFreeTiles(board);
    }
}

TEST(MahjongRedeal, UndoAfterARedealPutsThePairBackWhereItWas) {
    auto board = test::built(drawn({{"ABABAB", "CDCDCD"}}), {1, 2, 1});
    board.removePair("T1P0,0,0", "T1P0,0,4");
    board.redeal(false, seeded(3));
    board.undo();
    EXPECT_EQ(test::texts(MahjongRedeal::getRemainingTiles(board.layoutDetail())),
              (std::vector<std::string>{"T1P0,0,0", "T2P0,0,2", "T1P0,0,4"}));
    test::expectEnabledAreExactlyTheFreeTiles(board);
}

TEST(MahjongRedeal, TwoFreeTilesLeftShowAMoveAtOnce) {
    // The two tiles left always match, whatever the draw.
    for (unsigned seed = 0; seed < 10; ++seed) {
        auto board = test::built(drawn({{"AB..AB", "CD..CD"}}), {38, 36});
        board.redeal(false, seeded(seed));
        EXPECT_TRUE(board.isNextMovePossible());
    }
}
