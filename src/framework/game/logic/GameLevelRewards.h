/*
 * Lets callers list the rewards or ask what applies at one level without depending on the concrete
 * tables. Each list has its own element type, so values such as a bet limit are read without
 * casts.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/game/domain/CoinsReward.h"
#include "framework/game/domain/UnlockedBonusGameReward.h"
#include "framework/game/domain/UnlockedDiamondXPReward.h"
#include "framework/game/domain/UnlockedFeatureReward.h"
#include "framework/game/domain/UnlockedFourHourlyReward.h"
#include "framework/game/domain/UnlockedGameReward.h"
#include "framework/game/domain/UnlockedMaxBetReward.h"
#include "framework/math/BigDecimal.h"

namespace fw {

// What each player level unlocks: seven lists in level order, and lookups
// over them. A lookup with no matching row gives none.
class GameLevelRewards {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~GameLevelRewards() = default;

    // The lists are returned by reference, so an implementation has to own them for as long as
    // callers use them.
    virtual const std::vector<UnlockedFeatureReward>& features() const = 0;
    virtual const std::vector<UnlockedBonusGameReward>& bonusGames() const = 0;
    virtual const std::vector<UnlockedGameReward>& games() const = 0;
    virtual const std::vector<UnlockedMaxBetReward>& unlockedMaxBets() const = 0;
    virtual const std::vector<CoinsReward>& coinsRewards() const = 0;
    virtual const std::vector<UnlockedDiamondXPReward>& unlockedDiamondXpRewards() const = 0;
    virtual const std::vector<UnlockedFourHourlyReward>& unlockedFourHourlyRewards() const = 0;

    virtual std::optional<BigDecimal> maxBetForLevel(double level) const = 0;
    virtual std::optional<BigDecimal> rewardedCoinsForLevel(double level) const = 0;
    // A plain double cannot be empty, so an implementation must pick a value for the case without
    // a row; DefaultGameLevelRewards uses 1.
    virtual double diamondXpRewardMultiplier(double level) const = 0;
    // Takes the level as a BigDecimal, unlike the other lookups.
    virtual std::optional<BigDecimal> fourHourlyBonus(const BigDecimal& level) const = 0;
};

}  // namespace fw
