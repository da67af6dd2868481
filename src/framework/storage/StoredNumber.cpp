#include "framework/storage/StoredNumber.h"

#include <algorithm>
#include <cmath>

namespace fw {

std::optional<std::int64_t> StoredNumber::whole(double number, std::int64_t min, std::int64_t max) {
    // Compared as doubles, within the range doubles hold exactly, before any
    // conversion: converting a number outside the integer's range is undefined.
    const auto low = static_cast<double>(std::max(min, -MAX_EXACT));
    const auto high = static_cast<double>(std::min(max, MAX_EXACT));
    if (!(number >= low && number <= high) || number != std::floor(number)) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<std::int64_t> StoredNumber::whole(const Value& value, std::int64_t min, std::int64_t max) {
    if (!value.isNumber()) return std::nullopt;
    return whole(value.asNumber(), min, max);
}

std::optional<double> StoredNumber::finite(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<double> StoredNumber::finite(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    return finite(value.asNumber());
}

}  // namespace fw
