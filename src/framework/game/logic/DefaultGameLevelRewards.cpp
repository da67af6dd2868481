/*
 * Holds the reward tables as function-local statics and answers level lookups by walking them.
 * Three lookups test for rows at or below the level and keep overwriting their result, so they
 * depend on the rows standing in ascending level order. rewardedCoinsForLevel() instead looks for
 * the exact level. New rows must keep that order, or a lower reward would win over a higher one.
 */
#include "framework/game/logic/DefaultGameLevelRewards.h"

#include <utility>

namespace fw {

const std::vector<UnlockedFeatureReward>& DefaultGameLevelRewards::FEATURES() {
    // Built once, on the first call, even with concurrent callers; the returned reference then
    // stays good until the statics are destroyed at program exit.
    static const std::vector<UnlockedFeatureReward> rows = {
        {NUDGE, 1},   {JOKER, 1},      {HOLD, 2},         {XP_DIAMOND, 2}, {CHERRY_BONUS, 3},          {FREE_SPIN, 5},
        {MYSTERY, 6}, {BELL_BONUS, 7}, {WILDEST_REEL, 9}, {BAR_BONUS, 11}, {PROGRESSIVE_JACKPOTS, 12},
    };
    return rows;
}

const std::vector<UnlockedBonusGameReward>& DefaultGameLevelRewards::BONUS_GAMES() {
    static const std::vector<UnlockedBonusGameReward> rows = {
        {DOUBLE_OR_NOTHING, 0},     {TIC_TAC_TOE_BONUS_GAME, 4},       {SIMON_BONUS_GAME, 8},
        {TW_DOUBLE_OR_NOTHING, 10}, {WHEEL_OF_FORTUNE_BONUS_GAME, 13}, {LR_DOUBLE_OR_NOTHING, 16},
    };
    return rows;
}

const std::vector<UnlockedGameReward>& DefaultGameLevelRewards::GAMES() {
    static const std::vector<UnlockedGameReward> rows = {{LANTERN_REELS, 14}, {MEADOW_REELS, 28}};
    return rows;
}

const std::vector<UnlockedMaxBetReward>& DefaultGameLevelRewards::UNLOCKED_MAX_BET_REWARD() {
    static const std::vector<UnlockedMaxBetReward> rows = [] {
        // Bets are written as text so that 1.5 and 7.5 reach BigDecimal without passing through a
        // double. The limit stays 1 below level 15 and then rises every second level.
        const std::pair<double, const char*> maxBets[] = {
            {0, "1"},    {15, "1.5"}, {17, "2"},   {19, "3"},   {21, "5"},    {23, "7.5"}, {25, "10"},
            {27, "15"},  {29, "20"},  {31, "30"},  {33, "50"},  {35, "75"},   {37, "100"}, {39, "150"},
            {41, "200"}, {43, "300"}, {45, "500"}, {47, "750"}, {49, "1000"},
        };
        std::vector<UnlockedMaxBetReward> list;
        for (const auto& [level, bet] : maxBets) list.emplace_back(NEW_MAX_BET, level, BigDecimal(bet));
        return list;
    }();
    return rows;
}

const std::vector<CoinsReward>& DefaultGameLevelRewards::COINS_REWARDS() {
    static const std::vector<CoinsReward> rows = [] {
        // Level 0 pays as much as level 1.
        std::vector<CoinsReward> list{{COINS_REWARD, 0, BigDecimal(100)}};
        // Level 7 pays 700 and level 50, the last row, pays 5000.
        for (int n = 1; n <= 50; ++n) list.emplace_back(COINS_REWARD, n, BigDecimal(100 * n));
        return list;
    }();
    return rows;
}

const std::vector<UnlockedDiamondXPReward>& DefaultGameLevelRewards::UNLOCKED_DIAMOND_XP_REWARDS() {
    // Level 10 has no row, so multiplier 2 holds from level 5 until level 15.
    static const std::vector<UnlockedDiamondXPReward> rows = {
        {NEW_DIAMOND_XP_MULTIPLIER, 0, 1},   {NEW_DIAMOND_XP_MULTIPLIER, 5, 2},  {NEW_DIAMOND_XP_MULTIPLIER, 15, 3},
        {NEW_DIAMOND_XP_MULTIPLIER, 20, 4},  {NEW_DIAMOND_XP_MULTIPLIER, 25, 5}, {NEW_DIAMOND_XP_MULTIPLIER, 30, 6},
        {NEW_DIAMOND_XP_MULTIPLIER, 35, 7},  {NEW_DIAMOND_XP_MULTIPLIER, 40, 8}, {NEW_DIAMOND_XP_MULTIPLIER, 45, 9},
        {NEW_DIAMOND_XP_MULTIPLIER, 50, 10},
    };
    return rows;
}

const std::vector<UnlockedFourHourlyReward>& DefaultGameLevelRewards::UNLOCKED_FOUR_HOURLY_REWARDS() {
    static const std::vector<UnlockedFourHourlyReward> rows = [] {
        std::vector<UnlockedFourHourlyReward> list;
        for (int level = 0; level <= 50; level += 5) {
            // Each step of five levels adds 100: 100 at level 0, 200 at level 5 and 1100 at level
            // 50.
            list.emplace_back(NEW_FOUR_HOURLY_BONUS, level, BigDecimal(100 + 20 * level));
        }
        return list;
    }();
    return rows;
}

std::optional<BigDecimal> DefaultGameLevelRewards::maxBetForLevel(double level) const {
    std::optional<BigDecimal> bet;
    for (const auto& row : UNLOCKED_MAX_BET_REWARD()) {
        // There is no break at the first match: level 20 passes the rows for 0, 15, 17 and 19 and
        // ends with 3. A level below 0 matches nothing.
        if (row.level() <= level) bet = row.maxBet();
    }
    return bet;
}

std::optional<BigDecimal> DefaultGameLevelRewards::rewardedCoinsForLevel(double level) const {
    std::optional<BigDecimal> coins;
    for (const auto& row : COINS_REWARDS()) {
        // Fractional levels and levels above 50 match no row and give none.
        if (row.level() == level) coins = row.coins();
    }
    return coins;
}

double DefaultGameLevelRewards::diamondXpRewardMultiplier(double level) const {
    double multiplier = 1;
    for (const auto& row : UNLOCKED_DIAMOND_XP_REWARDS()) {
        // Level 17 matches the rows for 0, 5 and 15 and ends with 3.
        if (row.level() <= level) multiplier = row.multiplier();
    }
    return multiplier;
}

std::optional<BigDecimal> DefaultGameLevelRewards::fourHourlyBonus(const BigDecimal& level) const {
    // Rows store their level as a double, so the argument is converted once before the
    // comparisons.
    const double value = level.numberValue();
    std::optional<BigDecimal> bonus;
    for (const auto& row : UNLOCKED_FOUR_HOURLY_REWARDS()) {
        // Level 12 ends on the row for level 10, a bonus of 300.
        if (row.level() <= value) bonus = row.bonus();
    }
    return bonus;
}

}  // namespace fw
