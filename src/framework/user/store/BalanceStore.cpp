/*
 * Writes amounts straight through to the store and reads them back, with no copy in memory. The
 * balance is rounded to hundredths in both directions, whereas the paid totals go through the
 * shared decimal helpers unrounded.
 */
#include "framework/user/store/BalanceStore.h"

#include <cmath>

#include "framework/storage/StoredNumber.h"
#include "framework/user/store/StoredDecimal.h"

namespace fw {

namespace {

// To hundredths, halves toward positive infinity. floor(x + 0.5) would round
// 0.49999999999999994 up, so the half is compared after flooring.
double toHundredths(double value) {
    const double scaled = value * 100;
    // A value so large that a hundredfold overflows, or one that is not finite, is returned
    // unrounded.
    if (!std::isfinite(scaled)) return value;
    double whole = std::floor(scaled);
    // 1.125 scales to 112.5 and becomes 1.13, while -1.125 floors to -113, is half above it and
    // becomes -1.12.
    if (scaled - whole >= 0.5) whole += 1;
    return whole / 100;
}

}  // namespace

void BalanceStore::saveBalance(const BigDecimal& balance) {
    _storage->save(BALANCE, formatNumber(toHundredths(balance.numberValue())));
}

BigDecimal BalanceStore::readBalance() const {
    Value stored = _storage->read(BALANCE);
    if (!stored.isText()) return BigDecimal::ZERO;
    // Rounded again because the stored text may be finer: "10.128" reads as 10.13.
    return BigDecimal(toHundredths(BigDecimal(stored.asText()).numberValue()));
}

void BalanceStore::saveCashIn(const BigDecimal& amount) { saveStoredDecimal(*_storage, CASH_IN, amount); }
BigDecimal BalanceStore::readCashIn() const { return readStoredDecimal(*_storage, CASH_IN); }
void BalanceStore::saveCashOut(const BigDecimal& amount) { saveStoredDecimal(*_storage, CASH_OUT, amount); }
BigDecimal BalanceStore::readCashOut() const { return readStoredDecimal(*_storage, CASH_OUT); }

void BalanceStore::saveCashRatioThreshold(double value) { _storage->save(CASH_RATIO_THRESHOLD, value); }

double BalanceStore::readCashRatioThreshold() const {
    return StoredNumber::finite(_storage->read(CASH_RATIO_THRESHOLD)).value_or(DEFAULT_CASH_RATIO_THRESHOLD);
}

}  // namespace fw
