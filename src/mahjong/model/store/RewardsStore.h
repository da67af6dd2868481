#pragma once
// The best times of every mode: one map per mode in the store, from level
// index (as decimal text) to seconds.

#include <string_view>

#include "framework/core/Value.h"
#include "framework/storage/Storage.h"

namespace mj {

class RewardsStore {
public:
    explicit RewardsStore(fw::Storage& storage) : _storage(storage) {}

    // Stores the map under the mode's key; does nothing for a name that is no mode.
    void save(std::string_view mode, fw::Value records);
    // The mode's stored map itself (changes to it change the store), or a new
    // empty map when none is stored or the name is no mode.
    fw::Value read(std::string_view mode) const;

private:
    // The store key of a mode's records, or null for a name that is no mode.
    static const char* keyOf(std::string_view mode);

    fw::Storage& _storage;
};

}  // namespace mj
