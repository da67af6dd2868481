/*
 * A level reward that carries a multiplier, held as a plain double, besides the name and level
 * kept by its base.
 */
#pragma once

#include "framework/core/Value.h"
#include "framework/game/domain/GameLevelReward.h"

namespace fw {

class UnlockedDiamondXPReward final : public GameLevelReward {
public:
    UnlockedDiamondXPReward(std::string name, double level, double multiplier)
        : GameLevelReward(std::move(name), level), _multiplier(multiplier) {}
    // Copying is public only at this concrete level; the protected copy in the base prevents
    // losing the multiplier by slicing.
    UnlockedDiamondXPReward(const UnlockedDiamondXPReward&) = default;
    UnlockedDiamondXPReward& operator=(const UnlockedDiamondXPReward&) = default;

    double multiplier() const { return _multiplier; }
    std::string toString() const override {
        // The multiplier follows the base text in braces of its own.
        return "UnlockedDiamondXPReward" + baseText() + "{_multiplier=" + formatNumber(_multiplier) + "}";
    }

private:
    double _multiplier;
};

}  // namespace fw
