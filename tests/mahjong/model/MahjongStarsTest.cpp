/*
 * Checks the stars given for a time against a table of modes and seconds, taking each mode's
 * bounds from both sides.
 */
#include <gtest/gtest.h>

#include "mahjong/model/domain/MahjongStars.h"

TEST(MahjongStars, ChangeAtEachModesBounds) {
    struct Case {
        const char* mode;
        double seconds;
        int stars;
    };
    // A bound belongs to the better side: NORMAL gives 3 at 300 and 2 at 301. MEMORY at 1200.5 is
    // already past 1200, and "race" shows that case matters.
    const Case cases[] = {
        {"NORMAL", 0, 3},     {"NORMAL", 300, 3},  {"NORMAL", 301, 2},   {"NORMAL", 600, 2},
        {"NORMAL", 601, 1},   {"NORMAL", 5000, 1}, {"CHASE", 300, 3},    {"CHASE", 301, 2},
        {"CHASE", 600, 2},    {"CHASE", 601, 1},   {"RACE", 180, 3},     {"RACE", 181, 2},
        {"RACE", 240, 2},     {"RACE", 241, 1},    {"MEMORY", 600, 3},   {"MEMORY", 601, 2},
        {"MEMORY", 1200, 2},  {"MEMORY", 1201, 1}, {"MEMORY", 1200.5, 1}, {"ZEN", 10, -1},
        {"", 10, -1},         {"race", 10, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mj::MahjongStars::forTime(c.mode, c.seconds), c.stars) << c.mode << " " << c.seconds;
    }
}
