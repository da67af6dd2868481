// Every layout of the catalogue, checked as a board: sound grid, layers
// resting on layers, the right number of tiles, playable from the start,
// clearable, and large enough on a phone; and the catalogue as a whole:
// how tall it is, and how few of its layouts nearly repeat another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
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

// The share of a layout's tiles above layer `layer`.
double shareAbove(const test::Footprints& f, int layer) {
    const auto& tiles = f.tiles();
    const auto above = std::count_if(tiles.begin(), tiles.end(), [&](const test::Tile& t) { return t.layer > layer; });
    return static_cast<double>(above) / static_cast<double>(tiles.size());
}

int layersOf(const test::Footprints& f) {
    int top = 0;
    for (const test::Tile& t : f.tiles()) top = std::max(top, t.layer);
    return top + 1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A layout's tile places (anchors by layer and row, as column bits), as it
// is and mirrored, for counting the places two layouts share.
struct Places {
    explicit Places(const test::Footprints& f) : count(static_cast<int>(f.tiles().size())) {
        for (const test::Tile& t : f.tiles()) {
            rows[{t.layer, t.row}] |= std::uint64_t{1} << t.column;
            mirrored[{t.layer, t.row}] |= std::uint64_t{1} << (f.columns() - 2 - t.column);
        }
    }
    int count;
    std::map<std::pair<int, int>, std::uint64_t> rows, mirrored;
};

// The share of the larger layout's tiles whose places the other shares,
// over mirroring and shifts of up to two cells each way.
double similarity(const Places& a, const Places& b) {
    constexpr int SHIFT = 2;
    int best = 0;
    for (const auto* rows : {&b.rows, &b.mirrored}) {
        for (int dr = -SHIFT; dr <= SHIFT; ++dr)
            for (int dc = -SHIFT; dc <= SHIFT; ++dc) {
                int shared = 0;
                for (const auto& [at, mask] : *rows) {
                    const auto other = a.rows.find({at.first, at.second + dr});
                    if (other == a.rows.end()) continue;
                    const std::uint64_t moved = dc >= 0 ? mask << dc : mask >> -dc;
                    shared += std::popcount(other->second & moved);
                }
                best = std::max(best, shared);
            }
    }
    return static_cast<double>(best) / std::max(a.count, b.count);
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

// These bounds are the catalogue's figures today and only ever tighten,
// towards 100 layouts of five layers or more and medians of 45 % of the
// tiles above the bottom layer and 20 % above layer 1.
TEST(Layouts, HaveHeight) {
    std::vector<double> layers, above0, above1;
    for (const mj::MahjongLevel& level : MahjongLevels::catalogue()) {
        const test::Footprints f(level.levelDetail);
        layers.push_back(layersOf(f));
        above0.push_back(shareAbove(f, 0));
        above1.push_back(shareAbove(f, 1));
    }
    EXPECT_GE(median(layers), 4);
    EXPECT_GE(std::count_if(layers.begin(), layers.end(), [](double n) { return n >= 5; }), 34);
    EXPECT_GE(median(above0), 0.38);
    EXPECT_GE(median(above1), 0.09);
    EXPECT_EQ(std::count_if(above0.begin(), above0.end(), [](double a) { return a < 0.25; }), 0)
        << "layouts with under a quarter of their tiles above the bottom layer";
}

TEST(Layouts, NeverNearlyRepeat) {
    constexpr double NEAR = 0.85;
    std::vector<Places> places;
    for (const mj::MahjongLevel& level : MahjongLevels::catalogue()) places.emplace_back(test::Footprints(level.levelDetail));
    std::vector<std::pair<int, int>> near;
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const auto [small, large] = std::minmax(places[i].count, places[j].count);
            if (small < NEAR * large) continue;
            if (similarity(places[i], places[j]) >= NEAR) near.emplace_back(i + 1, j + 1);
        }
    EXPECT_THAT(near, testing::IsEmpty());
}
