#pragma once

namespace fw {

struct DailyBonusTimeChanged {
    static constexpr const char* TYPE = "daily_bonus_time_changed";
    // Milliseconds until the next four-hourly bonus; 0 once it is due.
    double remainingTime = 0;
};

}  // namespace fw
