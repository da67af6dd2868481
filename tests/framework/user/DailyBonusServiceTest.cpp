/*
 * Runs the daily and four-hourly bonus against a virtual clock, so days pass without waiting.
 * Starting the service checks at once and then every second; a check reports the time left to the
 * four-hourly bonus and, when the stored weekday calls for it, credits the daily one. The
 * four-hourly bonus is paid on an explicit collect call. Credits go to the shared balance without
 * counting as cashOut, and the fixture records the events for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/SingletonTesting.h"
#include "framework/game/logic/DefaultGameLevelRewards.h"
#include "framework/user/model/DailyBonusService.h"
#include "platform/time/TimeSources.h"
#include "platform/time/VirtualClock.h"
#include "support/OpenStore.h"

namespace {

using fw::BigDecimal;

constexpr std::int64_t DAY = 24 * 3600 * 1000;
constexpr std::int64_t HOUR = 3600 * 1000;
// VirtualClock's start is a Monday at midnight, UTC (the offset stays 0).
constexpr std::int64_t MONDAY = platform::VirtualClock::DEFAULT_START_MS;
constexpr std::int64_t SUNDAY = MONDAY - DAY;

struct Amounts : fw::DailyBonusVariation {
    std::vector<BigDecimal> amounts;
    explicit Amounts(int count) {
        // Day n pays 10 n, so a credited 30 can only be day three.
        for (int day = 1; day <= count; ++day) amounts.emplace_back(10 * day);
    }
    std::vector<BigDecimal> dailyBonusAmount() const override { return amounts; }
    std::string dailyBonusText() const override { return "Daily bonus"; }
    std::string fourHourlyBonusText() const override { return "Four-hourly bonus"; }
};

struct Bonus {
    // The clock is installed before the store and the services are touched, as members are built
    // in this order. The subscriptions come last and so are destroyed first, while the vectors
    // their handlers write to still exist.
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    platform::ScopedTimeSources time{clock};
    std::shared_ptr<fw::Storage> storage = test::openStore();
    fw::BalanceService& balance = fw::BalanceService::getInstance();
    fw::DailyBonusService& service = fw::DailyBonusService::getInstance();
    std::vector<std::string> credited;
    std::vector<double> remaining;
    std::vector<std::string> fourHourly;
    platform::Subscription s1, s2, s3;

    explicit Bonus(int amounts = 7, std::int64_t startMs = MONDAY) {
        clock->setWallClock(startMs);
        storage->reset();  // cases of one test share the store
        balance.init(std::make_shared<fw::BalanceStore>(storage));
        auto& levels = fw::GameLevelService::getInstance();
        levels.init(std::make_shared<fw::GameLevelStorage>(storage), std::make_shared<fw::DefaultGameLevelRewards>());
        // Zero amounts means no variation at all, a null pointer rather than an empty list.
        service.init(balance, storage, amounts ? std::make_shared<Amounts>(amounts) : nullptr, levels);
        s1 = service.onDailyBonusCredited([this](const fw::DailyBonusCreditedEvent& e) {
            // Yields text such as "10: 1* 2 3 4", the amount followed by the listed days with a
            // star on the current one.
            std::string days;
            for (const auto& d : e.dailyBonusProgressiveDataCollection) {
                days += " " + std::to_string(d.day) + (d.isDayTheCurrentDay ? "*" : "");
            }
            credited.push_back(e.creditedAmount.toString() + ":" + days);
        });
        s2 = service.onDailyBonusTimeChanged(
            [this](const fw::DailyBonusTimeChanged& e) { remaining.push_back(e.remainingTime); });
        s3 = service.onFourHourlyBonusCredited(
            [this](const fw::FourHourlyBonusCreditedEvent& e) { fourHourly.push_back(e.creditedAmount.toString()); });
    }
    // The wall clock jumps (the device slept); the next tick checks.
    void later(std::int64_t ms) {
        // Advancing one second is what runs the tick, so the total move is ms + 1000, which
        // matters where a test needs an exact time.
        clock->setWallClock(clock->nowMs() + ms);
        clock->advance(1000);
    }
    std::string stored(const char* key) const {
        fw::Value v = storage->read(key);
        return v.isText() ? "'" + v.asText() + "'" : v.toText();
    }
};

}  // namespace

TEST(DailyBonusService, FirstCheckOnAWeekdayCreditsStreakDayOne) {
    Bonus b;
    b.service.start();
    EXPECT_EQ(b.credited, std::vector<std::string>{"10: 1* 2 3 4"});
    EXPECT_EQ(b.balance.balance().toString(), "10");
    EXPECT_EQ(b.balance.cashOut().toString(), "0") << "a bonus is no pay-out";
    EXPECT_EQ(b.stored("number_of_days_in_row"), "1");
    // Weekdays are stored as text counted from Sunday as 0, so Monday is 1.
    EXPECT_EQ(b.stored("day_of_last_daily_bonus"), "'1'");
    EXPECT_EQ(b.remaining, std::vector<double>{0}) << "the last collection reads as the epoch";
}

TEST(DailyBonusService, OnAFreshSundayNothingIsCreditedUntilAnotherWeekday) {
    // A fresh store acts as if Sunday had already been credited, so this start pays nothing and
    // Monday is day one.
    Bonus b(7, SUNDAY + 10 * HOUR);
    b.service.start();
    b.clock->advance(3000);
    EXPECT_TRUE(b.credited.empty());
    EXPECT_EQ(b.remaining.size(), 4u) << "the countdown goes out on every check";
    b.later(DAY);
    EXPECT_EQ(b.credited, std::vector<std::string>{"10: 1* 2 3 4"});
}

TEST(DailyBonusService, StreakFollowsTheStoredWeekdayOnly) {
    struct Step {
        std::int64_t after;
        const char* credited;  // empty: nothing
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Only weekdays are compared: eight days after Monday is a Tuesday, which counts as the next
    // day and pays 20. The listed days are four in a row starting at the current day, but no later
    // than day four, so day five shows 4 5* 6 7.
    const std::vector<Case> cases = {
        {"same weekday again", {{2 * HOUR, ""}}},
        {"next weekday continues", {{DAY, "20: 2* 3 4 5"}}},
        {"two weekdays later restarts", {{2 * DAY, "10: 1* 2 3 4"}}},
        {"a week later looks like the same day", {{7 * DAY, ""}}},
        {"eight days later continues", {{8 * DAY, "20: 2* 3 4 5"}}},
        {"a whole week cycles to day one",
         {{DAY, "20: 2* 3 4 5"},
          {DAY, "30: 3* 4 5 6"},
          {DAY, "40: 4* 5 6 7"},
          {DAY, "50: 4 5* 6 7"},
          {DAY, "60: 4 5 6* 7"},
          {DAY, "70: 4 5 6 7*"},
          {DAY, "10: 1* 2 3 4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bonus b;
        b.service.start();
        b.credited.clear();
        for (const auto& step : c.steps) {
            b.later(step.after);
            EXPECT_EQ(b.credited, std::string(step.credited).empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{step.credited});
            b.credited.clear();
        }
        // The services are singletons, so polling is stopped and the instances are reset before
        // the next case builds its fixture.
        b.service.stop();
        fw::resetSingletonsForTesting();
    }
}

TEST(DailyBonusService, AfterDaySevenTheStoredIndexIsZero) {
    Bonus b;
    // Six days done and Sunday last, so Monday pays the seventh amount, and the index wraps from 7
    // to 0.
    b.storage->save("number_of_days_in_row", 6);
    b.storage->save("day_of_last_daily_bonus", "0");
    b.service.start();
    EXPECT_EQ(b.credited, std::vector<std::string>{"70: 4 5 6 7*"});
    EXPECT_EQ(b.stored("number_of_days_in_row"), "0");
}

TEST(DailyBonusService, ADamagedDayIndexRestartsTheStreak) {
    Bonus b;
    // 42 is no possible position in a seven-day streak, so it counts as none even though Sunday to
    // Monday would continue it.
    b.storage->save("number_of_days_in_row", 42);
    b.storage->save("day_of_last_daily_bonus", "0");
    b.service.start();
    EXPECT_EQ(b.credited, std::vector<std::string>{"10: 1* 2 3 4"});
}

TEST(DailyBonusService, MoreThanSevenAmountsStillCycleWeekly) {
    // The four listed days end at day nine and so begin at day six, yet the streak still wraps
    // after seven.
    Bonus b(9);
    b.storage->save("number_of_days_in_row", 6);
    b.storage->save("day_of_last_daily_bonus", "0");
    b.service.start();
    EXPECT_EQ(b.credited, std::vector<std::string>{"70: 6 7* 8 9"});
    EXPECT_EQ(b.stored("number_of_days_in_row"), "0");
}

TEST(DailyBonusService, StartNeedsSevenAmounts) {
    // Six is one short, and the refusal comes before anything is credited or polling begins.
    for (int amounts : {0, 6}) {
        SCOPED_TRACE(amounts);
        Bonus b(amounts);
        EXPECT_THROW(b.service.start(), std::logic_error);
        EXPECT_FALSE(b.service.running());
        EXPECT_EQ(b.balance.balance().toString(), "0");
        fw::resetSingletonsForTesting();
    }
}

TEST(DailyBonusService, PollsOnceASecondUntilStopped) {
    Bonus b;
    b.service.start();
    EXPECT_TRUE(b.service.running());
    b.clock->advance(2500);
    EXPECT_EQ(b.remaining.size(), 3u);
    b.service.stop();
    b.clock->advance(5000);
    EXPECT_EQ(b.remaining.size(), 3u);
}

TEST(DailyBonusService, FourHourlyBonus) {
    Bonus b;
    // The argument is the level, which picks the amount: 200 for level 7 and 1100 for level 50.
    b.service.collect4HourlyBonus(BigDecimal(7));  // due at once on a fresh install
    EXPECT_EQ(b.fourHourly, std::vector<std::string>{"200"});
    EXPECT_EQ(b.balance.balance().toString(), "200");
    EXPECT_EQ(b.balance.cashOut().toString(), "0");
    EXPECT_EQ(b.stored("time_of_last_4_hourly_bonus"), "'" + std::to_string(MONDAY) + "'");

    b.service.start();
    b.later(4 * HOUR - 1000);  // the tick lands exactly four hours after
    EXPECT_EQ(b.remaining.back(), 0);
    b.service.collect4HourlyBonus(BigDecimal(7));
    EXPECT_EQ(b.fourHourly.size(), 1u) << "exactly four hours is not yet more than four";
    // One millisecond more makes it due. The next tick comes a second after this collection, hence
    // four hours less one second.
    b.clock->setWallClock(b.clock->nowMs() + 1);
    b.service.collect4HourlyBonus(BigDecimal(50));
    EXPECT_EQ(b.fourHourly, (std::vector<std::string>{"200", "1100"}));
    b.clock->advance(1000);
    EXPECT_EQ(b.remaining.back(), 4 * HOUR - 1000);
}

TEST(DailyBonusService, CountdownToTheNextFourHourlyBonus) {
    Bonus b;
    b.storage->save("time_of_last_4_hourly_bonus", std::to_string(MONDAY - HOUR));
    b.service.start();
    EXPECT_EQ(b.remaining, std::vector<double>{3 * HOUR});
}

TEST(DailyBonusService, AFourHourlyBonusNeedsALevelWithAnAmount) {
    Bonus b;
    // The amount is looked up before the time is written, so a failed call does not use up the
    // bonus.
    EXPECT_THROW(b.service.collect4HourlyBonus(BigDecimal(-1)), std::invalid_argument);
    EXPECT_TRUE(b.fourHourly.empty());
    EXPECT_FALSE(b.storage->hasProperty("time_of_last_4_hourly_bonus"));
}
