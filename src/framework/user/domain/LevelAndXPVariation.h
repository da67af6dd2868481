#pragma once

#include <string>

#include "framework/math/BigDecimal.h"

namespace fw {

// A game's XP table: what one action earns and each level's XP range.
class LevelAndXPVariation {
public:
    virtual ~LevelAndXPVariation() = default;
    virtual BigDecimal xpAmountByAction(const std::string& action) const = 0;
    virtual BigDecimal getMinimumXPByLevel(const BigDecimal& level) const = 0;
    virtual BigDecimal getMaximumXPByLevel(const BigDecimal& level) const = 0;
};

}  // namespace fw
