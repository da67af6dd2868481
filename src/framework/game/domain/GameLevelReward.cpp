/*
 * Builds the text of a reward; baseText() stands apart so that subclasses can put their class name
 * before it.
 */
#include "framework/game/domain/GameLevelReward.h"

#include "framework/core/Value.h"

namespace fw {

std::string GameLevelReward::baseText() const { return "{_name=" + _name + ",_level=" + formatNumber(_level) + "}"; }
std::string GameLevelReward::toString() const { return baseText(); }

}  // namespace fw
