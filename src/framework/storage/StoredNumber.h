#pragma once
// How every number read back from the store is checked, once, where it is
// read. The store file can be edited or damaged, so a value that is not what
// its key holds (a negative or fractional count, NaN, infinity, a boolean,
// anything out of range) counts as absent: the caller applies the key's
// default. Nothing converts a number to an integer without passing here.

#include <cstdint>
#include <optional>

#include "framework/core/Value.h"

namespace fw {

class StoredNumber {
public:
    // The largest whole number a double holds exactly.
    static constexpr std::int64_t MAX_EXACT = 9007199254740991;

    // `number` when it is a whole number within [min, max]; none otherwise.
    static std::optional<std::int64_t> whole(double number, std::int64_t min, std::int64_t max);
    // The same for a value that must be a number (not a text, not a flag).
    static std::optional<std::int64_t> whole(const Value& value, std::int64_t min, std::int64_t max);
    // `number` when it is finite; none for NaN and infinity.
    static std::optional<double> finite(double number);
    // The same for a value that must be a number.
    static std::optional<double> finite(const Value& value);
};

}  // namespace fw
