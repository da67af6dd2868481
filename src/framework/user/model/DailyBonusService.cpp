/*
 * Pays out two kinds of free coins, keeping the progress of both in the store rather than in
 * memory. Each check compares the stored weekday with today's, credits the day's amount and writes
 * the new streak state back when they differ, then tells listeners how long the four-hourly bonus
 * still has to wait. Collecting that bonus is a separate call, working from the same stored
 * timestamp as the countdown. init must come first, as starting and collecting throw without it.
 */
#include "framework/user/model/DailyBonusService.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/storage/StoredNumber.h"
#include "platform/time/TimeSources.h"

namespace fw {

namespace {

// A stored whole number in [0, max], as a number or as its text; anything
// else counts as 0, as a key never written does.
std::int64_t storedWhole(const Storage& storage, std::string_view key, std::int64_t max) {
    return StoredNumber::whole(storage.read(key).toNumber(), 0, max).value_or(0);
}

}  // namespace

void DailyBonusService::init(BalanceService& balanceService, std::shared_ptr<Storage> storage,
                             std::shared_ptr<DailyBonusVariation> dailyBonusVariation,
                             GameLevelService& gameLevelService) {
    _balanceService = &balanceService;
    _storage = std::move(storage);
    _variation = std::move(dailyBonusVariation);
    _gameLevelService = &gameLevelService;
    _timer.emplace(POLL_INTERVAL_MILLIS, [this] { check(); });
    _initialized = true;
}

void DailyBonusService::requireInit() const {
    if (!_initialized) throw std::logic_error("DailyBonusService: call init first");
}

void DailyBonusService::start() {
    requireInit();
    // The streak's day index runs up to 6 and the visible window needs four days.
    if (!_variation || _variation->dailyBonusAmount().size() < STREAK_DAYS) {
        throw std::logic_error("DailyBonusService: the daily bonus settings need at least seven amounts");
    }
    check();
    _timer->start();
}

void DailyBonusService::stop() {
    if (_timer) _timer->stop();
}

void DailyBonusService::check() {
    const platform::Clock& clock = platform::TimeSources::getInstance().clock();
    const int storedIndex = static_cast<int>(storedWhole(*_storage, NUMBER_OF_DAYS_IN_ROW, STREAK_DAYS - 1));
    const int storedWeekday = static_cast<int>(storedWhole(*_storage, DAY_OF_LAST_DAILY_BONUS, STREAK_DAYS - 1));
    const int today = clock.localWeekday();
    const std::int64_t now = clock.nowMs();

    // The credit stores today's weekday, so later checks on the same day find the two equal and
    // skip it.
    if (storedWeekday != today) creditDailyBonus(storedIndex, storedWeekday, today);

    const auto lastCollection =
        static_cast<double>(storedWhole(*_storage, TIME_OF_LAST_4_HOURLY_BONUS, StoredNumber::MAX_EXACT));
    // A collection at 1000000 seen at 5000000 leaves 11400000 ms; once the wait is over the
    // difference turns negative and is reported as 0.
    const double remaining =
        lastCollection + static_cast<double>(FOUR_HOURLY_TOP_UP_INTERVAL) - static_cast<double>(now);
    _timeChanged.notify(DailyBonusTimeChanged{remaining < 0 ? 0 : remaining});
}

void DailyBonusService::creditDailyBonus(int storedIndex, int storedWeekday, int today) {
    const std::vector<BigDecimal> amounts = _variation->dailyBonusAmount();
    const int len = static_cast<int>(amounts.size());
    int index = storedIndex;
    // A damaged index restarts the streak as a missed day does.
    if (today != (storedWeekday + 1) % STREAK_DAYS || index < 0 || index >= len) index = 0;

    _balanceService->credit(amounts[index], false);

    DailyBonusCreditedEvent event{amounts[index], {}};
    // Four days starting at the credited one, held back at the end of the list: with seven
    // amounts, index 2 shows days 3 to 6, and index 5 shows days 4 to 7. Fewer than four amounts
    // would make first negative, which start rules out.
    const int first = index < len - 3 ? index : len - 4;
    const int last = index + 3 < len ? index + 3 : len - 1;
    for (int i = first; i <= last; ++i) {
        event.dailyBonusProgressiveDataCollection.push_back({i + 1, amounts[i], i == index});
    }

    index += 1;
    // What is stored is the next day to credit, so after index 6 it wraps to 0.
    if (index == STREAK_DAYS) index = 0;
    _storage->save(NUMBER_OF_DAYS_IN_ROW, index);
    _storage->save(DAY_OF_LAST_DAILY_BONUS, std::to_string(today));
    _dailyBonusCredited.notify(event);
}

void DailyBonusService::collect4HourlyBonus(const BigDecimal& level) {
    requireInit();
    const std::int64_t now = platform::TimeSources::getInstance().clock().nowMs();
    const auto lastCollection =
        static_cast<double>(storedWhole(*_storage, TIME_OF_LAST_4_HOURLY_BONUS, StoredNumber::MAX_EXACT));
    // Too early is no error: nothing is credited, saved or told. Exactly 14400000 ms is still too
    // early.
    if (!(static_cast<double>(now) - lastCollection > static_cast<double>(FOUR_HOURLY_TOP_UP_INTERVAL))) return;
    const auto amount = _gameLevelService->gameLevelRewards().fourHourlyBonus(level);
    // Thrown before the credit and the save, so an unknown level does not use up the bonus.
    if (!amount) throw std::invalid_argument("DailyBonusService: no four-hourly bonus for level " + level.toString());
    _balanceService->credit(*amount, false);
    _storage->save(TIME_OF_LAST_4_HOURLY_BONUS, std::to_string(now));
    _fourHourlyBonusCredited.notify(FourHourlyBonusCreditedEvent{*amount});
}

}  // namespace fw
