/*
 * A level reward that adds no fields to its base, so a list of this type needs only a name and a
 * level per row.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"

namespace fw {

class UnlockedFeatureReward final : public GameLevelReward {
public:
    using GameLevelReward::GameLevelReward;
    UnlockedFeatureReward(const UnlockedFeatureReward&) = default;
    UnlockedFeatureReward& operator=(const UnlockedFeatureReward&) = default;

    std::string toString() const override { return "UnlockedFeatureReward" + baseText(); }
};

}  // namespace fw
