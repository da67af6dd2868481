/*
 * Writes the game level as text under one storage key and reads it back as a number. init has to
 * supply the key before the first save or read, otherwise key() throws std::logic_error.
 */
#include "framework/game/store/GameLevelStorage.h"

#include <stdexcept>

#include "framework/storage/StoredNumber.h"

namespace fw {

void GameLevelStorage::init(const std::string& storageKey) {
    if (!_storageKey) _storageKey = storageKey;
}

const std::string& GameLevelStorage::key() const {
    if (!_storageKey) throw std::logic_error("Set the storage reference first.");
    return *_storageKey;
}

void GameLevelStorage::saveLevel(double level) { _storage->save(key(), formatNumber(level)); }

double GameLevelStorage::readLevel() const {
    Value stored = _storage->read(key());
    if (!stored.isText()) return 0;
    // Text that does not give a finite number reads as level 0, the same as a missing entry, so
    // callers do not meet NaN or infinity.
    return StoredNumber::finite(stored.toNumber()).value_or(0);
}

}  // namespace fw
