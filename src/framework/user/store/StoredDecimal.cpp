/*
 * Converts between decimals and stored text; a value stored as a number is not text and so reads
 * as zero.
 */
#include "framework/user/store/StoredDecimal.h"

namespace fw {

BigDecimal readStoredDecimal(const Storage& storage, std::string_view key) {
    Value stored = storage.read(key);
    return stored.isText() ? BigDecimal(stored.asText()) : BigDecimal::ZERO;
}

void saveStoredDecimal(Storage& storage, const std::string& key, const BigDecimal& amount) {
    storage.save(key, amount.toString());
}

}  // namespace fw
