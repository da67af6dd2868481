#pragma once
// The "winnable deals" setting: whether every deal of a level start and of a
// re-deal must be one that can be cleared. Off unless the store holds the
// boolean true, so stores written before the setting existed, and damaged
// ones, play the plain random deal.

#include "framework/storage/Storage.h"

namespace mj {

class WinnableDealsStore {
public:
    explicit WinnableDealsStore(fw::Storage& storage) : _storage(storage) {}

    bool isOn() const;
    void save(bool on);

private:
    fw::Storage& _storage;
};

}  // namespace mj
