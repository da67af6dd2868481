#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "framework/math/BigDecimal.h"
#include "framework/user/store/BalanceStore.h"

namespace fw {

// The player's coins. Every value is read from the store on each access and
// every change is written through at once. Debits are not checked against
// the balance: callers that must not overdraw ask hasFunds first.
class BalanceService : public Singleton<BalanceService> {
public:
    static constexpr const char* CLASS_NAME = "BalanceService";

    BalanceService() = default;

    void init(std::shared_ptr<BalanceStore> storage);
    bool initialized() const { return _initialized; }

    BigDecimal balance() const;
    BigDecimal cashIn() const;
    BigDecimal cashOut() const;
    double cashRatioThreshold() const;
    void setCashRatioThreshold(double value);

    // Adds to the balance and, when it counts as a pay-out, to the cash out.
    BalanceService& credit(const BigDecimal& amount, bool addAmountToCashOut = true);
    // Subtracts from the balance and adds to the cash in.
    BalanceService& debit(const BigDecimal& amount);
    bool hasFunds(const BigDecimal& amount) const;
    // Cash out as a percentage of cash in, in double arithmetic: infinite
    // with nothing paid in, not a number when nothing moved at all.
    double cashRatio() const;

private:
    BalanceStore& store() const;

    std::shared_ptr<BalanceStore> _store;
    bool _initialized = false;
};

}  // namespace fw
