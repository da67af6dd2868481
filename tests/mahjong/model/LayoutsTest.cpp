// Every layout of the catalogue, checked as a board: sound grid, layers
// resting on layers, the right number of tiles, playable from the start,
// clearable, and large enough on a phone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mahjong/model/Footprints.h"
#include "mahjong/model/MahjongLevels.h"
#include "support/LevelFiles.h"

namespace {

using mj::MahjongLevels;

// Layout numbers (1 to 400) failing a check.
template <class Check>
std::vector<int> failing(Check check) {
    // Layouts that pass add nothing, so a caller's IsEmpty prints the numbers of all offenders at
    // once rather than stopping at the first. Index i goes out as i + 1: a fault at index 0 reads
    // as layout 1.
    std::vector<int> out;
    const auto& layouts = MahjongLevels::catalogue();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!check(layouts[i], test::Footprints(layouts[i].levelDetail))) out.push_back(static_cast<int>(i + 1));
    }
    return out;
}

}  // namespace

TEST(Layouts, TheCommittedFileHoldsExactlyTheBuiltLayouts) {
    const auto lines = test::levelFileLines("layouts.txt");
    // Asserted rather than expected, so a file with a wrong number of lines ends the test before
    // any line is used as an index into the catalogue.
    ASSERT_EQ(lines.size(), 400u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], MahjongLevels::catalogue()[i].levelDetail) << "layout " << i + 1;
    }
}

TEST(Layouts, FollowTheGrammarAndTheFootprintRules) {
    EXPECT_THAT(failing([](const auto&, const test::Footprints& f) { return f.problems().empty(); }),
                testing::IsEmpty());
}

TEST(Layouts, HoldAsManyTilesAsTheirTotal) {
    EXPECT_THAT(failing([](const mj::MahjongLevel& level, const test::Footprints& f) {
                    return static_cast<int>(f.tiles().size()) == level.totalNumberOfTiles;
                }),
                testing::IsEmpty());
}

TEST(Layouts, RestEveryUpperTileOnTilesBeneath) {
    EXPECT_THAT(failing([](const auto&, const test::Footprints& f) { return f.floatingTiles().empty(); }),
                testing::IsEmpty());
}

TEST(Layouts, StartWithAtLeastTwoFreeTiles) {
    // A move takes a pair of free tiles, so with fewer than two there is no first move.
    EXPECT_THAT(failing([](const auto&, const test::Footprints& f) { return f.freeTileCount() >= 2; }),
                testing::IsEmpty());
}

TEST(Layouts, CanBeCleared) {
    // Two free tiles at the start are not enough: three tiles in a row start with two free, yet
    // one is always left over.
    EXPECT_THAT(failing([](const auto&, const test::Footprints& f) { return f.clearable(); }), testing::IsEmpty());
}

TEST(Layouts, KeepTilesLargeEnoughToTapOnAPhone) {
    // In the 924 by 600 play area a ratio of 0.75 allows a box of up to 1232 by 800, as 924 / 0.75
    // = 1232 and 600 / 0.75 = 800.
    EXPECT_THAT(failing([](const auto&, const test::Footprints& f) { return f.scaleRatio() >= 0.75; }),
                testing::IsEmpty());
}

TEST(Layouts, NoTwoAreTheSame) {
    std::map<std::string, int> first;
    std::vector<std::pair<int, int>> same;
    const auto& layouts = MahjongLevels::catalogue();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // When the text is already there, emplace changes nothing and returns the earlier entry,
        // so equal layouts 4, 9 and 12 would be reported as (4, 9) and (4, 12).
        const auto [at, fresh] = first.emplace(layouts[i].levelDetail, static_cast<int>(i + 1));
        if (!fresh) same.emplace_back(at->second, static_cast<int>(i + 1));
    }
    EXPECT_THAT(same, testing::IsEmpty());
}
