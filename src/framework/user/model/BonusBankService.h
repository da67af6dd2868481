#pragma once

#include <memory>

#include "framework/math/BigDecimal.h"
#include "framework/user/store/BonusBankStore.h"

namespace fw {

// Coins set aside apart from the balance; read and written through the store.
class BonusBankService {
public:
    explicit BonusBankService(std::shared_ptr<BonusBankStore> storage) : _store(std::move(storage)) {}

    BigDecimal bonusBank() const { return _store->read(); }
    BonusBankService& add(const BigDecimal& amount) {
        _store->save(bonusBank().add(amount));
        return *this;
    }
    BonusBankService& reset() {
        _store->save(BigDecimal::ZERO);
        return *this;
    }

private:
    std::shared_ptr<BonusBankStore> _store;
};

}  // namespace fw
