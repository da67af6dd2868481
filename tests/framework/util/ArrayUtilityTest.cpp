#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/ArrayUtility.h"
#include "platform/time/SystemRandom.h"
#include "platform/time/TimeSources.h"

using fw::ArrayUtility;

namespace {

// Hands out the given draws in turn.
ArrayUtility::UniformRandom scripted(std::vector<double> draws) {
    auto next = std::make_shared<std::size_t>(0);
    return [draws = std::move(draws), next] { return draws.at((*next)++); };
}

}  // namespace

TEST(ArrayUtility, PicksTheRoundedIndexNotTheFloor) {
    struct Case {
        double x;
        std::size_t n;
        std::size_t index;
    };
    const Case cases[] = {
        {0.0, 4, 0},      {0.2, 4, 1},  // floor(x * n) would give 0
        {0.16, 4, 0},     {0.5, 4, 2},   {0.84, 4, 3}, {0.99, 4, 3},
        {0.5, 2, 1},  // halves round up
        {0.49, 2, 0},     {0.25, 3, 1},  {0.24, 3, 0},  {0.75, 3, 2}, {0.7, 1, 0}, {0.3, 0, 0},
        // A source that strays out of [0, 1) stays inside the list.
        {1.0, 4, 3},      {7.5, 4, 3},   {-0.3, 4, 0}, {std::nan(""), 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.n);
        EXPECT_EQ(ArrayUtility::pickIndex(c.x, c.n), c.index);
    }
}

TEST(ArrayUtility, ShuffleTakesEachDrawFromWhatIsLeft) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    // 0.2 of 4 takes b; 0.8 of [a, c, d] takes d; 0.5 of [a, c] takes c.
    EXPECT_EQ(ArrayUtility::shuffle(list, scripted({0.2, 0.8, 0.5, 0.0})),
              (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"}));  // left as it was
    // Always the first keeps the order; always the last reverses it.
    EXPECT_EQ(ArrayUtility::shuffle(list, [] { return 0.0; }), list);
    EXPECT_EQ(ArrayUtility::shuffle(list, [] { return 0.999; }), (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST(ArrayUtility, ShuffleOfEmptyAndSingleLists) {
    EXPECT_TRUE(ArrayUtility::shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(ArrayUtility::shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(ArrayUtility, DefaultSourceIsThePlatformsCurrentOne) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<std::size_t>(i)] = i;
    std::vector<int> first, second;
    {
        platform::ScopedTimeSources use(nullptr, nullptr, std::make_shared<platform::SystemRandom>(7));
        first = ArrayUtility::shuffle(list);
    }
    {
        platform::ScopedTimeSources use(nullptr, nullptr, std::make_shared<platform::SystemRandom>(7));
        second = ArrayUtility::shuffle(list);
    }
    EXPECT_EQ(first, second);  // replayed from the seed
    EXPECT_NE(first, list);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, list);
}
