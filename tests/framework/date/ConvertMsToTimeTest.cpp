/*
 * Verifies how a millisecond count is split into units from weeks down to milliseconds and
 * rendered either with colons or with unit initials.
 */
#include <gtest/gtest.h>

#include "framework/date/ConvertMsToTime.h"

using fw::ConvertMsToTime;

TEST(ConvertMsToTime, FormatsTheTableOfDurations) {
    struct Case {
        std::int64_t ms;
        const char* colon;
        const char* initials;
    };
    // Units that are zero are left out, so 3605000 (1 h 0 m 5 s) prints "01:05", just like 65000
    // (1 m 5 s). A lone unit of a minute or more gets a "00" after it, and lone seconds get one in
    // front.
    const Case cases[] = {
        {0, "00:00", ""},
        {5000, "00:05", "5 s "},
        {65000, "01:05", "1 m 5 s "},
        {600000, "10:00", "10 m "},
        {3600000, "01:00", "1 h "},
        {3605000, "01:05", "1 h 5 s "},
        {3660000, "01:01:00", "1 h 1 m "},
        {90061000, "01:01:01:01", "1 d 1 h 1 m 1 s "},
        {1500, "00:01", "1 s "},
        {7 * 24 * 3600000LL, "01:00", "1 w "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(ConvertMsToTime::getDuration(c.ms, ConvertMsToTime::SHOW_COLON).string, c.colon);
        EXPECT_EQ(ConvertMsToTime::getDuration(c.ms).string, c.initials);
    }
}

TEST(ConvertMsToTime, SplitsIntoUnitsAndDropsWholeYears) {
    auto d = ConvertMsToTime::getDuration(1500);
    EXPECT_EQ(d.millis, 500);
    EXPECT_EQ(d.seconds, 1);
    // 52 weeks and 3 seconds: the span of 52 weeks is dropped.
    auto y = ConvertMsToTime::getDuration(52LL * 7 * 24 * 3600000 + 3000, ConvertMsToTime::SHOW_COLON);
    EXPECT_EQ(y.weeks, 0);
    EXPECT_EQ(y.string, "00:03");
    // Negative durations keep the sign in every unit.
    auto n = ConvertMsToTime::getDuration(-65000);
    // -65000 ms truncates towards zero: -1 minute, with a remainder of -5 seconds.
    EXPECT_EQ(n.minutes, -1);
    EXPECT_EQ(n.seconds, -5);
}

TEST(ConvertMsToTime, UnknownFormatGivesEmptyText) {
    EXPECT_EQ(ConvertMsToTime::getDuration(65000, "SHOW_OTHER").string, "");
}
