#pragma once

#include <cstdint>
#include <string>

#include "framework/math/BigDecimal.h"

namespace fw {

// One day of the streak as shown to the player.
struct DailyBonusProgressiveDayData {
    std::int32_t day = 1;  // from 1
    BigDecimal amount;
    bool isDayTheCurrentDay = false;

    std::string toString() const {
        return "DailyBonusProgressiveDayData{_day=" + std::to_string(day) + ",_amount=" + amount.toString() +
               ",_isDayTheCurrentDay=" + (isDayTheCurrentDay ? "true" : "false") + "}";
    }
};

}  // namespace fw
