/*
 * Checks how values read from storage are narrowed to numbers: one path takes whole numbers inside
 * a caller's inclusive range, the other any finite number. Both answer an empty optional instead
 * of throwing, and neither converts text, so "5" is refused where 5 is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "framework/storage/StoredNumber.h"

using fw::StoredNumber;

TEST(StoredNumber, OnlyWholeNumbersInRangeAreTaken) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        fw::Value value;
        std::optional<std::int64_t> expected;
    };
    // Both ends of 1 to 100 are included, with 0 and 101 just outside, and true does not count as
    // 1.
    const Case cases[] = {
        {5, 5},
        {1, 1},
        {100, 100},
        {0, std::nullopt},
        {-5, std::nullopt},
        {101, std::nullopt},
        {0.5, std::nullopt},
        {99.999, std::nullopt},
        {1e308, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::nan(""), std::nullopt},
        {"5", std::nullopt},
        {"nan", std::nullopt},
        {true, std::nullopt},
        {fw::Value(), std::nullopt},
        {fw::Value::map(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toText());
        EXPECT_EQ(StoredNumber::whole(c.value, 1, 100), c.expected);
    }
}

TEST(StoredNumber, WideRangesStopAtWhatADoubleHoldsExactly) {
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(StoredNumber::whole(9007199254740991.0, 0, most), StoredNumber::MAX_EXACT);
    // This is 2^53, and 2^53 + 1 would round to the same double, so the limit sits one lower even
    // though the caller's range allows more.
    EXPECT_EQ(StoredNumber::whole(9007199254740992.0, 0, most), std::nullopt);
    EXPECT_EQ(StoredNumber::whole(9.3e18, 0, most), std::nullopt);  // beyond int64: no conversion at all
    EXPECT_EQ(StoredNumber::whole(-9.3e18, std::numeric_limits<std::int64_t>::min(), 0), std::nullopt);
}

TEST(StoredNumber, FiniteTakesAnyFiniteNumberValue) {
    EXPECT_EQ(StoredNumber::finite(fw::Value(2.5)), 2.5);
    EXPECT_EQ(StoredNumber::finite(fw::Value(-1e308)), -1e308);
    EXPECT_EQ(StoredNumber::finite(fw::Value(std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ(StoredNumber::finite(fw::Value("2.5")), std::nullopt);
    EXPECT_EQ(StoredNumber::finite(std::nan("")), std::nullopt);
}
