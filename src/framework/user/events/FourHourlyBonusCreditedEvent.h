/*
 * Event data for a credited four-hourly bonus: its type string and amount.
 */
#pragma once

#include "framework/math/BigDecimal.h"

namespace fw {

struct FourHourlyBonusCreditedEvent {
    static constexpr const char* TYPE = "four_hourly_bonus_credited";
    BigDecimal creditedAmount;
};

}  // namespace fw
