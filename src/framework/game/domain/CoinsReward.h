/*
 * A level reward that carries an amount of coins besides the name and level kept by its base.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"
#include "framework/math/BigDecimal.h"

namespace fw {

class CoinsReward final : public GameLevelReward {
public:
    CoinsReward(std::string name, double level, BigDecimal coins)
        : GameLevelReward(std::move(name), level), _coins(std::move(coins)) {}
    // Public here, while the base keeps its copy operations protected so that copying through a
    // base reference cannot cut off the amount.
    CoinsReward(const CoinsReward&) = default;
    CoinsReward& operator=(const CoinsReward&) = default;

    const BigDecimal& coins() const { return _coins; }
    std::string toString() const override { return "CoinsReward" + baseText() + "{_coins=" + _coins.toString() + "}"; }

private:
    BigDecimal _coins;
};

}  // namespace fw
