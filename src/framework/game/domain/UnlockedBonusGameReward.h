/*
 * A level reward with no data beyond name and level; its type sets it apart, and its text starts
 * with the class name.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"

namespace fw {

class UnlockedBonusGameReward final : public GameLevelReward {
public:
    using GameLevelReward::GameLevelReward;
    UnlockedBonusGameReward(const UnlockedBonusGameReward&) = default;
    UnlockedBonusGameReward& operator=(const UnlockedBonusGameReward&) = default;

    std::string toString() const override { return "UnlockedBonusGameReward" + baseText(); }
};

}  // namespace fw
