#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/ListenerList.h"
#include "framework/core/Singleton.h"
#include "framework/game/logic/GameLevelService.h"
#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"
#include "framework/user/domain/DailyBonusVariation.h"
#include "framework/user/events/DailyBonusCreditedEvent.h"
#include "framework/user/events/DailyBonusTimeChanged.h"
#include "framework/user/events/FourHourlyBonusCreditedEvent.h"
#include "framework/user/model/BalanceService.h"
#include "platform/time/Timer.h"

namespace fw {

// Free coins: a daily bonus that grows along a streak of consecutive
// weekdays, credited by the check, and a four-hourly bonus the player
// collects. While started, the check runs once a second and tells how long
// until the next four-hourly bonus. Only the weekday of the last daily
// credit is stored, not its date, so a week's gap looks like no gap at all.
//
// Time and weekday come from the platform clock (platform::TimeSources),
// the ticks from the timer service current at init.
class DailyBonusService : public Singleton<DailyBonusService> {
public:
    static constexpr const char* CLASS_NAME = "DailyBonusService";
    static constexpr double POLL_INTERVAL_MILLIS = 1000;
    static constexpr std::int64_t FOUR_HOURLY_TOP_UP_INTERVAL = 14400000;

    static constexpr const char* DAY_OF_LAST_DAILY_BONUS = "day_of_last_daily_bonus";
    static constexpr const char* NUMBER_OF_DAYS_IN_ROW = "number_of_days_in_row";
    static constexpr const char* TIME_OF_LAST_4_HOURLY_BONUS = "time_of_last_4_hourly_bonus";
    // A streak runs over the days of one week.
    static constexpr int STREAK_DAYS = 7;

    DailyBonusService() = default;

    // The settings may be none; then the service must not be started.
    void init(BalanceService& balanceService, std::shared_ptr<Storage> storage,
              std::shared_ptr<DailyBonusVariation> dailyBonusVariation, GameLevelService& gameLevelService);
    bool initialized() const { return _initialized; }

    // Runs the check at once, then once a second. Fails, crediting nothing,
    // without settings of at least seven amounts.
    void start();
    void stop();
    bool running() const { return _timer && _timer->running(); }
    // Credits the bonus for that player level once more than four hours
    // have passed since the last collection. A level the reward table has no
    // bonus for fails.
    void collect4HourlyBonus(const BigDecimal& level);

    platform::Subscription onDailyBonusCredited(ListenerList<DailyBonusCreditedEvent>::Listener listener) {
        return _dailyBonusCredited.subscribe(std::move(listener));
    }
    platform::Subscription onDailyBonusTimeChanged(ListenerList<DailyBonusTimeChanged>::Listener listener) {
        return _timeChanged.subscribe(std::move(listener));
    }
    platform::Subscription onFourHourlyBonusCredited(ListenerList<FourHourlyBonusCreditedEvent>::Listener listener) {
        return _fourHourlyBonusCredited.subscribe(std::move(listener));
    }

private:
    // The daily credit when the weekday has changed, then the countdown.
    void check();
    void requireInit() const;
    void creditDailyBonus(int storedIndex, int storedWeekday, int today);

    BalanceService* _balanceService = nullptr;
    std::shared_ptr<Storage> _storage;
    std::shared_ptr<DailyBonusVariation> _variation;
    GameLevelService* _gameLevelService = nullptr;
    bool _initialized = false;
    std::optional<platform::Timer> _timer;

    ListenerList<DailyBonusCreditedEvent> _dailyBonusCredited;
    ListenerList<DailyBonusTimeChanged> _timeChanged;
    ListenerList<FourHourlyBonusCreditedEvent> _fourHourlyBonusCredited;
};

}  // namespace fw
