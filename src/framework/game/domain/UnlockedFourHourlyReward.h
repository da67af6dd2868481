/*
 * A level reward that carries a bonus amount as a BigDecimal besides the name and level kept by
 * its base.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"
#include "framework/math/BigDecimal.h"

namespace fw {

class UnlockedFourHourlyReward final : public GameLevelReward {
public:
    UnlockedFourHourlyReward(std::string name, double level, BigDecimal bonus)
        : GameLevelReward(std::move(name), level), _bonus(std::move(bonus)) {}
    // Whole rewards can be copied, as the vectors that hold them require; the base alone cannot,
    // since its copy operations are protected.
    UnlockedFourHourlyReward(const UnlockedFourHourlyReward&) = default;
    UnlockedFourHourlyReward& operator=(const UnlockedFourHourlyReward&) = default;

    const BigDecimal& bonus() const { return _bonus; }
    std::string toString() const override {
        return "UnlockedFourHourlyReward" + baseText() + "{_bonus=" + _bonus.toString() + "}";
    }

private:
    BigDecimal _bonus;
};

}  // namespace fw
