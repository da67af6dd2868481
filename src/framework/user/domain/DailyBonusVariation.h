#pragma once

#include <string>
#include <vector>

#include "framework/math/BigDecimal.h"

namespace fw {

// A game's daily bonus settings: the amount of each day of a streak, in
// order (at least seven), and texts for screens.
class DailyBonusVariation {
public:
    virtual ~DailyBonusVariation() = default;
    virtual std::vector<BigDecimal> dailyBonusAmount() const = 0;
    virtual std::string dailyBonusText() const = 0;
    virtual std::string fourHourlyBonusText() const = 0;
};

}  // namespace fw
