#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/math/BigDecimal.h"

namespace fw {

// One level-bar display as the player service sees it: a name and the
// setters it is told the level, XP and the level's XP range through.
// The reward handler is optional; it receives none for a level without a
// coins reward.
struct LevelBarDisplayHandlerMethods {
    using Setter = std::function<void(const BigDecimal&)>;
    using RewardHandler = std::function<void(const std::optional<BigDecimal>&)>;

    std::string listenerName;
    Setter levelSetterMethod;
    Setter xpSetterMethod;
    Setter minimumXpByLevelSetterMethod;
    Setter maximumXpByLevelSetterMethod;
    RewardHandler rewardPlayerForLevelingUpHandlerMethod;

    std::string toString() const { return "LevelBarDisplayHandlerMethods{_listenerName=" + listenerName + "}"; }
};

}  // namespace fw
