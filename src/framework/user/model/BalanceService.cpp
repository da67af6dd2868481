/*
 * Applies credits and debits as read-then-save steps on the store handed to init(), keeping no
 * copy of the amounts. The accessors reach it through store(), which throws std::logic_error while
 * no store is set.
 */
#include "framework/user/model/BalanceService.h"

#include <stdexcept>

namespace fw {

void BalanceService::init(std::shared_ptr<BalanceStore> storage) {
    _store = std::move(storage);
    _initialized = true;
}

BalanceStore& BalanceService::store() const {
    if (!_store) throw std::logic_error("BalanceService: call init first");
    return *_store;
}

BigDecimal BalanceService::balance() const { return store().readBalance(); }
BigDecimal BalanceService::cashIn() const { return store().readCashIn(); }
BigDecimal BalanceService::cashOut() const { return store().readCashOut(); }
double BalanceService::cashRatioThreshold() const { return store().readCashRatioThreshold(); }
void BalanceService::setCashRatioThreshold(double value) { store().saveCashRatioThreshold(value); }

// With balance 100 and cash out 20, crediting 50 gives 150 and 70; with the flag false, cash out
// stays 20.
BalanceService& BalanceService::credit(const BigDecimal& amount, bool addAmountToCashOut) {
    if (addAmountToCashOut) store().saveCashOut(cashOut().add(amount));
    store().saveBalance(balance().add(amount));
    return *this;
}

BalanceService& BalanceService::debit(const BigDecimal& amount) {
    store().saveCashIn(cashIn().add(amount));
    store().saveBalance(balance().subtract(amount));
    return *this;
}

bool BalanceService::hasFunds(const BigDecimal& amount) const {
    // Only a negative remainder compares as -1, so an amount equal to the balance is still
    // covered: 10 less 10 is 0.
    return balance().subtract(amount).compareTo(BigDecimal::ZERO) != -1;
}

// Cash out 50 against cash in 200 gives 25.
double BalanceService::cashRatio() const { return cashOut().numberValue() / cashIn().numberValue() * 100; }

}  // namespace fw
