/*
 * Passes the bonus bank's amount through the shared decimal helpers, unrounded and without caching
 * it.
 */
#include "framework/user/store/BonusBankStore.h"

#include "framework/user/store/StoredDecimal.h"

namespace fw {

void BonusBankStore::save(const BigDecimal& balance) { saveStoredDecimal(*_storage, BONUS_BANK, balance); }
BigDecimal BonusBankStore::read() const { return readStoredDecimal(*_storage, BONUS_BANK); }

}  // namespace fw
