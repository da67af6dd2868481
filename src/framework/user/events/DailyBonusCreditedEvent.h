#pragma once

#include <vector>

#include "framework/math/BigDecimal.h"
#include "framework/user/domain/DailyBonusProgressiveDayData.h"

namespace fw {

struct DailyBonusCreditedEvent {
    static constexpr const char* TYPE = "daily_bonus_credited";
    BigDecimal creditedAmount;
    // The days of the streak around the one credited.
    std::vector<DailyBonusProgressiveDayData> dailyBonusProgressiveDataCollection;
};

}  // namespace fw
