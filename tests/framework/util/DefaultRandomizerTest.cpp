/*
 * Feeds fw::DefaultRandomizer hand-picked draws queued on a virtual clock and checks how each
 * becomes an int or a pick from a list. The upper bound is returned only when it equals the lower
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/DefaultRandomizer.h"
#include "platform/time/TimeSources.h"
#include "platform/time/VirtualClock.h"

namespace {

// The largest double below 1, standing for the top of the draw range.
const double ALMOST_ONE = 0.9999999999999999;

}  // namespace

TEST(DefaultRandomizer, ScalesEachDrawOverItsRange) {
    auto clock = std::make_shared<platform::VirtualClock>();
    platform::ScopedTimeSources use(clock);
    fw::DefaultRandomizer r;
    clock->queueRandom({0, ALMOST_ONE, 0.5});
    EXPECT_EQ(r.nextInt(), 0);
    EXPECT_EQ(r.nextInt(), 2147483646);
    EXPECT_EQ(r.nextInt(), 1073741823);

    struct Case {
        double draw;
        int min, max, expected;
    };
    // The result is min plus the whole part of draw * (max - min): 0.25 over 10..14 gives 10 + 1 =
    // 11. The last case spans 4294967295, more than an int can hold.
    for (const Case& c : {Case{0.5, 5, 5, 5}, Case{ALMOST_ONE, 0, 1, 0}, Case{0, 0, 1, 0}, Case{0.25, 10, 14, 11},
                          Case{ALMOST_ONE, -3, 3, 2}, Case{ALMOST_ONE, -2147483647 - 1, 2147483647, 2147483646}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        clock->queueRandom({c.draw});
        EXPECT_EQ(r.nextIntBetween(c.min, c.max), c.expected);
    }
}

TEST(DefaultRandomizer, ChoosesOneOrNoneFromAGivenSource) {
    auto source = std::make_shared<platform::VirtualClock>();
    fw::DefaultRandomizer r(source);
    EXPECT_EQ(r.chooseOne(std::vector<std::string>{}), std::nullopt);
    source->queueRandom({0, 0.5, ALMOST_ONE});
    const std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(r.chooseOne(list), "a");
    EXPECT_EQ(r.chooseOne(list), "b");
    EXPECT_EQ(r.chooseOne(list), "c");
}
