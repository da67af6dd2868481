/*
 * Serves the reward tables both as static functions and through the GameLevelRewards interface.
 * The class has no data members, so all instances share the same rows. The list accessors only
 * forward to the static tables, and the level lookups read those tables directly too.
 */
#pragma once

#include "framework/game/logic/GameLevelRewards.h"

namespace fw {

// The framework's level-reward tables. Within a list a later matching row
// replaces an earlier one.
class DefaultGameLevelRewards : public GameLevelRewards {
public:
    // Features.
    static constexpr const char* NUDGE = "NUDGE";
    // The text is also what a row's name() returns and toString() prints, so a new spelling here
    // changes both.
    static constexpr const char* JOKER = "JOKER";
    static constexpr const char* HOLD = "HOLD";
    static constexpr const char* XP_DIAMOND = "XP_DIAMOND";
    static constexpr const char* CHERRY_BONUS = "CHERRY_BONUS";
    static constexpr const char* FREE_SPIN = "FREE_SPIN";
    static constexpr const char* MYSTERY = "MYSTERY";
    static constexpr const char* BELL_BONUS = "BELL_BONUS";
    static constexpr const char* WILDEST_REEL = "WILDEST_REEL";
    static constexpr const char* BAR_BONUS = "BAR_BONUS";
    // Names the highest row of the feature table, at level 12.
    static constexpr const char* PROGRESSIVE_JACKPOTS = "PROGRESSIVE_JACKPOTS";
    // Bonus games.
    static constexpr const char* DOUBLE_OR_NOTHING = "DOUBLE_OR_NOTHING";
    static constexpr const char* TIC_TAC_TOE_BONUS_GAME = "TIC_TAC_TOE_BONUS_GAME";
    static constexpr const char* SIMON_BONUS_GAME = "SIMON_BONUS_GAME";
    static constexpr const char* TW_DOUBLE_OR_NOTHING = "TW_DOUBLE_OR_NOTHING";
    static constexpr const char* WHEEL_OF_FORTUNE_BONUS_GAME = "WHEEL_OF_FORTUNE_BONUS_GAME";
    static constexpr const char* LR_DOUBLE_OR_NOTHING = "LR_DOUBLE_OR_NOTHING";
    // Games.
    static constexpr const char* LANTERN_REELS = "LANTERN_REELS";
    static constexpr const char* MEADOW_REELS = "MEADOW_REELS";
    // The names of every row of the other four lists.
    static constexpr const char* NEW_MAX_BET = "NEW_MAX_BET";
    // Rows sharing such a name differ only in level and value, so the name alone does not pick out
    // one row.
    static constexpr const char* COINS_REWARD = "COINS_REWARD";
    static constexpr const char* NEW_DIAMOND_XP_MULTIPLIER = "NEW_DIAMOND_XP_MULTIPLIER";
    static constexpr const char* NEW_FOUR_HOURLY_BONUS = "NEW_FOUR_HOURLY_BONUS";

    // The seven tables, built on first use.
    static const std::vector<UnlockedFeatureReward>& FEATURES();
    // Like the other tables, returned by reference to a const static, so callers can keep the
    // reference but cannot change the rows.
    static const std::vector<UnlockedBonusGameReward>& BONUS_GAMES();
    static const std::vector<UnlockedGameReward>& GAMES();
    // Runs from a limit of 1 at level 0 to 1000 at level 49; levels in between without a row use
    // the one below.
    static const std::vector<UnlockedMaxBetReward>& UNLOCKED_MAX_BET_REWARD();
    // Needs a row for each whole level from 0 to 50, because its lookup does not fall back to a
    // lower level.
    static const std::vector<CoinsReward>& COINS_REWARDS();
    // Starts at level 0 with multiplier 1, the same value its lookup falls back to.
    static const std::vector<UnlockedDiamondXPReward>& UNLOCKED_DIAMOND_XP_REWARDS();
    // Has a row at every fifth level from 0 to 50.
    static const std::vector<UnlockedFourHourlyReward>& UNLOCKED_FOUR_HOURLY_REWARDS();

    // A subclass can replace a list by overriding its accessor, but the lookups below do not go
    // through these accessors and would have to be overridden as well.
    const std::vector<UnlockedFeatureReward>& features() const override { return FEATURES(); }
    const std::vector<UnlockedBonusGameReward>& bonusGames() const override { return BONUS_GAMES(); }
    const std::vector<UnlockedGameReward>& games() const override { return GAMES(); }
    const std::vector<UnlockedMaxBetReward>& unlockedMaxBets() const override { return UNLOCKED_MAX_BET_REWARD(); }
    const std::vector<CoinsReward>& coinsRewards() const override { return COINS_REWARDS(); }
    const std::vector<UnlockedDiamondXPReward>& unlockedDiamondXpRewards() const override {
        return UNLOCKED_DIAMOND_XP_REWARDS();
    }
    const std::vector<UnlockedFourHourlyReward>& unlockedFourHourlyRewards() const override {
        return UNLOCKED_FOUR_HOURLY_REWARDS();
    }

    // The last row at or below the level.
    std::optional<BigDecimal> maxBetForLevel(double level) const override;
    // The row of exactly that level.
    std::optional<BigDecimal> rewardedCoinsForLevel(double level) const override;
    // 1 below the first row.
    double diamondXpRewardMultiplier(double level) const override;
    // The last row at or below the level.
    std::optional<BigDecimal> fourHourlyBonus(const BigDecimal& level) const override;
};

}  // namespace fw
