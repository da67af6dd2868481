// Every layout of the committed catalogue plays within the bounds under the
// game's own deal: perfect play clears most deals, a casual player needs few
// re-deals and rarely ends on a failed board, and many tiles are free at the
// start. Deals are seeded as the generator seeds them, so this is the
// generator's measure over the first deals of each layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "LevelMeasure.h"
#include "support/LevelFiles.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

TEST(LevelBounds, EveryLayoutAndTheMediansOfTheCatalogue) {
    using levels::LevelBounds;
    const auto layouts = test::levelFileLines("layouts.txt");
    const auto deals = test::levelFileLines("deals.txt");
    ASSERT_EQ(layouts.size(), 400u);
    ASSERT_EQ(deals.size(), 400u);
    levels::MeasureOptions options;
    options.deals = MAHJONG_LEVEL_SAMPLE;

    // A few threads: the layouts are measured independently.
    constexpr std::size_t THREADS = 4;
    std::vector<std::future<std::vector<levels::LevelFigures>>> parts;
    for (std::size_t t = 0; t < THREADS; ++t) {
        parts.push_back(std::async(std::launch::async, [&, t] {
            std::vector<levels::LevelFigures> out;
            for (std::size_t n = t; n < layouts.size(); n += THREADS) {
                out.push_back(levels::measureLevel(layouts[n], levels::LevelDeal::parse(deals[n]), options));
            }
            return out;
        }));
    }
    std::vector<levels::LevelFigures> figures(layouts.size());
    for (std::size_t t = 0; t < THREADS; ++t) {
        const auto part = parts[t].get();
        for (std::size_t k = 0; k < part.size(); ++k) figures[t + k * THREADS] = part[k];
    }

    std::vector<double> cleared, redeals, failed;
    for (std::size_t n = 0; n < figures.size(); ++n) {
        const auto& f = figures[n];
        EXPECT_TRUE(LevelBounds::meets(f)) << "layout " << n + 1 << ": cleared " << f.clearedShare() << ", re-deals per clear "
                                           << f.redealsPerClear() << ", failed " << f.failedShare() << ", free "
                                           << f.freeShare();
        cleared.push_back(f.clearedShare());
        redeals.push_back(f.redealsPerClear());
        failed.push_back(f.failedShare());
    }
    EXPECT_GE(median(cleared), LevelBounds::MEDIAN_CLEARED);
    EXPECT_LE(median(redeals), LevelBounds::MEDIAN_REDEALS_PER_CLEAR);
    EXPECT_LE(median(failed), LevelBounds::MEDIAN_FAILED);
}
