/*
 * A level reward made of just a name and a level, with its own type so that it cannot be mixed up
 * with other kinds.
 */
#pragma once

#include "framework/game/domain/GameLevelReward.h"

namespace fw {

class UnlockedGameReward final : public GameLevelReward {
public:
    using GameLevelReward::GameLevelReward;
    UnlockedGameReward(const UnlockedGameReward&) = default;
    UnlockedGameReward& operator=(const UnlockedGameReward&) = default;

    std::string toString() const override { return "UnlockedGameReward" + baseText(); }
};

}  // namespace fw
