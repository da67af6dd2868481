/*
 * Saves and loads the game state under the reference given to init(); without one, save() throws
 * while read() gives null.
 */
#include "framework/engine/store/GameStateStorage.h"

#include <stdexcept>

namespace fw {

void GameStateStorage::save(const std::shared_ptr<GameState>& state) {
    if (!_reference) throw std::runtime_error("Set the storage reference first.");
    _storage.save(*_reference, Value(state));
}

std::shared_ptr<GameState> GameStateStorage::read() const {
    if (!_reference) return nullptr;
    Value v = _storage.read(*_reference);
    return v.isGameState() ? v.asGameState() : nullptr;
}

}  // namespace fw
