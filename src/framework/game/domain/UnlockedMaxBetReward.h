/*
 * A level reward that carries a bet limit as a BigDecimal, which holds fractional limits such as
 * 1.5 as decimals.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"
#include "framework/math/BigDecimal.h"

namespace fw {

class UnlockedMaxBetReward final : public GameLevelReward {
public:
    UnlockedMaxBetReward(std::string name, double level, BigDecimal maxBet)
        : GameLevelReward(std::move(name), level), _maxBet(std::move(maxBet)) {}
    // Opens copying for the complete type; the base protects its own so that the limit is not
    // sliced away.
    UnlockedMaxBetReward(const UnlockedMaxBetReward&) = default;
    UnlockedMaxBetReward& operator=(const UnlockedMaxBetReward&) = default;

    const BigDecimal& maxBet() const { return _maxBet; }
    std::string toString() const override {
        return "UnlockedMaxBetReward" + baseText() + "{_maxBet=" + _maxBet.toString() + "}";
    }

private:
    BigDecimal _maxBet;
};

}  // namespace fw
