/*
 * Checks the preset contexts through their text form, and that the rounding modes 0 to 7 and their
 * names translate into each other both ways.
 */
#include <gtest/gtest.h>

#include "framework/math/MathContext.h"

using fw::MathContext;

TEST(MathContext, ReadyMadeContexts) {
    EXPECT_EQ(MathContext::DEFAULT.toString(), "digits=9 lostDigits=0 roundingMode=ROUND_HALF_UP");
    EXPECT_EQ(MathContext::PLAIN.toString(), "digits=0 lostDigits=0 roundingMode=ROUND_HALF_UP");
    EXPECT_EQ(MathContext::roundUnnecessary().toString(), "digits=9 lostDigits=0 roundingMode=ROUND_UNNECESSARY");
}

TEST(MathContext, ModesKeepTheirValuesAndNames) {
    const char* names[] = {"ROUND_UP",      "ROUND_DOWN",      "ROUND_CEILING",   "ROUND_FLOOR",
                           "ROUND_HALF_UP", "ROUND_HALF_DOWN", "ROUND_HALF_EVEN", "ROUND_UNNECESSARY"};
    // The position in the array is the mode's number, so a reordered enum fails here: entry 4 must
    // be ROUND_HALF_UP.
    for (int value = 0; value < 8; ++value) {
        auto mode = static_cast<MathContext::RoundingMode>(value);
        EXPECT_EQ(MathContext::roundingModeName(mode), names[value]);
        EXPECT_EQ(MathContext::roundingModeFromName(names[value]), mode);
    }
    EXPECT_EQ(MathContext::ROUND_HALF_EVEN, 6);
    // Unknown input raises no error: a strange name gives a result that tests false, and a number
    // past 7 gives an empty name.
    EXPECT_FALSE(MathContext::roundingModeFromName("ROUND_SIDEWAYS"));
    EXPECT_EQ(MathContext::roundingModeName(static_cast<MathContext::RoundingMode>(8)), "");
}
