/*
 * Bundles a level, a popup flag and an unlocked feature's id, which stays empty when there is
 * none.
 */
#pragma once

#include <optional>
#include <string>

namespace fw {

struct GameLevelIncreasedResult {
    double currentLevel = 0;
    bool shouldOpenPopup = false;
    std::optional<std::string> unlockedFeatureId;
};

}  // namespace fw
