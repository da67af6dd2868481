/*
 * Fixes the contents of the reward tables and the rules for looking a level up in them. The first
 * two tests turn rows into text and compare whole lists, so an added, missing or reordered row
 * shows up at once. The last test runs one set of levels through the four lookups, which differ in
 * whether they need an exact row or settle for the nearest lower one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/game/logic/DefaultGameLevelRewards.h"

namespace {

using fw::BigDecimal;
using R = fw::DefaultGameLevelRewards;

// Maps a missing result to "none", so that one string comparison covers both the found and the not
// found case.
std::string text(const std::optional<BigDecimal>& d) { return d ? d->toString() : "none"; }

// A template because each reward list has its own row type; toString() is all it needs from them.
template <class Row>
std::vector<std::string> texts(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.toString());
    return out;
}

}  // namespace

TEST(DefaultGameLevelRewards, NamedUnlockListsInTableOrder) {
    R r;
    // Rows come in ascending level order, and those that share a level keep their table order, as
    // NUDGE before JOKER. Other code can depend on that order when several rows match.
    EXPECT_EQ(
        texts(r.features()),
        (std::vector<std::string>{
            "UnlockedFeatureReward{_name=NUDGE,_level=1}", "UnlockedFeatureReward{_name=JOKER,_level=1}",
            "UnlockedFeatureReward{_name=HOLD,_level=2}", "UnlockedFeatureReward{_name=XP_DIAMOND,_level=2}",
            "UnlockedFeatureReward{_name=CHERRY_BONUS,_level=3}", "UnlockedFeatureReward{_name=FREE_SPIN,_level=5}",
            "UnlockedFeatureReward{_name=MYSTERY,_level=6}", "UnlockedFeatureReward{_name=BELL_BONUS,_level=7}",
            "UnlockedFeatureReward{_name=WILDEST_REEL,_level=9}", "UnlockedFeatureReward{_name=BAR_BONUS,_level=11}",
            "UnlockedFeatureReward{_name=PROGRESSIVE_JACKPOTS,_level=12}"}));
    EXPECT_EQ(texts(r.bonusGames()),
              (std::vector<std::string>{"UnlockedBonusGameReward{_name=DOUBLE_OR_NOTHING,_level=0}",
                                        "UnlockedBonusGameReward{_name=TIC_TAC_TOE_BONUS_GAME,_level=4}",
                                        "UnlockedBonusGameReward{_name=SIMON_BONUS_GAME,_level=8}",
                                        "UnlockedBonusGameReward{_name=TW_DOUBLE_OR_NOTHING,_level=10}",
                                        "UnlockedBonusGameReward{_name=WHEEL_OF_FORTUNE_BONUS_GAME,_level=13}",
                                        "UnlockedBonusGameReward{_name=LR_DOUBLE_OR_NOTHING,_level=16}"}));
    EXPECT_EQ(texts(r.games()), (std::vector<std::string>{"UnlockedGameReward{_name=LANTERN_REELS,_level=14}",
                                                          "UnlockedGameReward{_name=MEADOW_REELS,_level=28}"}));
    // These are character pointers, so the macro compares the text rather than the addresses.
    EXPECT_STREQ(R::NUDGE, "NUDGE");
    EXPECT_STREQ(R::NEW_FOUR_HOURLY_BONUS, "NEW_FOUR_HOURLY_BONUS");
}

TEST(DefaultGameLevelRewards, ValueListsRowByRow) {
    R r;
    std::string bets;
    // Joins each row as "level:bet" into one string, which checks the count, the order and the
    // values in a single comparison.
    for (const auto& row : r.unlockedMaxBets()) {
        EXPECT_EQ(row.name(), "NEW_MAX_BET");
        bets += fw::formatNumber(row.level()) + ":" + row.maxBet().toString() + " ";
    }
    EXPECT_EQ(bets,
              "0:1 15:1.5 17:2 19:3 21:5 23:7.5 25:10 27:15 29:20 31:30 33:50 35:75 37:100 39:150 41:200 43:300 "
              "45:500 47:750 49:1000 ");
    EXPECT_EQ(r.unlockedMaxBets().front().toString(), "UnlockedMaxBetReward{_name=NEW_MAX_BET,_level=0}{_maxBet=1}");

    ASSERT_EQ(r.coinsRewards().size(), 51u);
    EXPECT_EQ(r.coinsRewards()[0].toString(), "CoinsReward{_name=COINS_REWARD,_level=0}{_coins=100}");
    // The loop starts at 1 because level 0 breaks the formula: it pays 100, not 0. Row n then
    // holds level n, so level 7 pays 700.
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(r.coinsRewards()[n].level(), n);
        EXPECT_EQ(r.coinsRewards()[n].coins().toString(), std::to_string(100 * n));
    }

    std::string multipliers;
    for (const auto& row : r.unlockedDiamondXpRewards()) {
        EXPECT_EQ(row.name(), "NEW_DIAMOND_XP_MULTIPLIER");
        multipliers += fw::formatNumber(row.level()) + ":" + fw::formatNumber(row.multiplier()) + " ";
    }
    // The steps are not even: there is no row for level 10, so the multiplier 2 from level 5 holds
    // up to level 15.
    EXPECT_EQ(multipliers, "0:1 5:2 15:3 20:4 25:5 30:6 35:7 40:8 45:9 50:10 ");
    EXPECT_EQ(r.unlockedDiamondXpRewards()[1].toString(),
              "UnlockedDiamondXPReward{_name=NEW_DIAMOND_XP_MULTIPLIER,_level=5}{_multiplier=2}");

    ASSERT_EQ(r.unlockedFourHourlyRewards().size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const auto& row = r.unlockedFourHourlyRewards()[i];
        // Rows lie five levels apart and grow by 100: index 3 is level 15 with a bonus of 400.
        EXPECT_EQ(row.level(), 5.0 * i);
        EXPECT_EQ(row.bonus().toString(), std::to_string(100 + 100 * i));
    }
    EXPECT_EQ(r.unlockedFourHourlyRewards()[10].toString(),
              "UnlockedFourHourlyReward{_name=NEW_FOUR_HOURLY_BONUS,_level=50}{_bonus=1100}");
}

TEST(DefaultGameLevelRewards, Lookups) {
    R r;
    struct Case {
        double level;
        const char* maxBet;
        const char* coins;
        double multiplier;
        const char* fourHourly;
    };
    // Max bet, multiplier and four-hourly bonus use the highest row at or below the level, while
    // coins need an exact match. Level 14.5 therefore gives bet 1 (row 0), no coins, multiplier 2
    // (row 5) and bonus 300 (row 10). Above the last row the first three keep their top values,
    // but coins end after level 50.
    for (const Case& c : {
             Case{-1, "none", "none", 1, "none"},
             Case{0, "1", "100", 1, "100"},
             Case{1, "1", "100", 1, "100"},
             Case{4, "1", "400", 1, "100"},
             Case{5, "1", "500", 2, "200"},
             Case{7, "1", "700", 2, "200"},
             Case{14.5, "1", "none", 2, "300"},
             Case{15, "1.5", "1500", 3, "400"},
             Case{16, "1.5", "1600", 3, "400"},
             Case{49, "1000", "4900", 9, "1000"},
             Case{50, "1000", "5000", 10, "1100"},
             Case{51, "1000", "none", 10, "1100"},
             Case{60, "1000", "none", 10, "1100"},
             Case{100, "1000", "none", 10, "1100"},
         }) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(text(r.maxBetForLevel(c.level)), c.maxBet);
        EXPECT_EQ(text(r.rewardedCoinsForLevel(c.level)), c.coins);
        // The multiplier is a plain number, not an optional: below the first row, as at level -1,
        // it falls back to the neutral 1.
        EXPECT_EQ(r.diamondXpRewardMultiplier(c.level), c.multiplier);
        // This lookup takes its level as a BigDecimal, unlike the three above.
        EXPECT_EQ(text(r.fourHourlyBonus(BigDecimal(c.level))), c.fourHourly);
    }
}
