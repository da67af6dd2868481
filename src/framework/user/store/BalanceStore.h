#pragma once

#include <memory>

#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"

namespace fw {

// The coin balance, the totals paid in and out, and the pay-out threshold,
// each read from and written through to the store on every call. The
// balance alone is kept to hundredths; the totals are exact.
class BalanceStore {
public:
    static constexpr const char* BALANCE = "balance";
    static constexpr const char* CASH_IN = "cashIn";
    static constexpr const char* CASH_OUT = "cashOut";
    static constexpr const char* CASH_RATIO_THRESHOLD = "cashRatioThreshold";
    static constexpr double DEFAULT_CASH_RATIO_THRESHOLD = 100;

    explicit BalanceStore(std::shared_ptr<Storage> storage) : _storage(std::move(storage)) {}

    void saveBalance(const BigDecimal& balance);
    BigDecimal readBalance() const;
    void saveCashIn(const BigDecimal& amount);
    BigDecimal readCashIn() const;
    void saveCashOut(const BigDecimal& amount);
    BigDecimal readCashOut() const;
    void saveCashRatioThreshold(double value);
    double readCashRatioThreshold() const;

private:
    std::shared_ptr<Storage> _storage;
};

}  // namespace fw
