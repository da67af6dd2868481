/*
 * Keeps a single decimal amount under one key of a shared store, holding no copy, so each read
 * asks the store again.
 */
#pragma once

#include <memory>

#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"

namespace fw {

class BonusBankStore {
public:
    static constexpr const char* BONUS_BANK = "bonusBank";

    explicit BonusBankStore(std::shared_ptr<Storage> storage) : _storage(std::move(storage)) {}

    void save(const BigDecimal& balance);
    // Zero when nothing is stored.
    BigDecimal read() const;

private:
    std::shared_ptr<Storage> _storage;
};

}  // namespace fw
