#pragma once
// How the economy's stores keep amounts: a decimal in plain notation, as text.

#include <string_view>

#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"

namespace fw {

// Zero when the key holds no text; malformed text fails as the decimal does.
BigDecimal readStoredDecimal(const Storage& storage, std::string_view key);
void saveStoredDecimal(Storage& storage, const std::string& key, const BigDecimal& amount);

}  // namespace fw
