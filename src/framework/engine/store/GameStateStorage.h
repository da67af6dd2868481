#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/engine/state/GameState.h"
#include "framework/storage/Storage.h"

namespace fw {

// Keeps the game state under one key of a store.
class GameStateStorage {
public:
    explicit GameStateStorage(Storage& storage) : _storage(storage) {}

    void init(std::string reference) { _reference = std::move(reference); }
    void save(const std::shared_ptr<GameState>& state);
    // The state under the key, or null when the key holds anything else
    // (nothing, or the empty map a restart leaves behind).
    std::shared_ptr<GameState> read() const;

private:
    Storage& _storage;
    std::optional<std::string> _reference;
};

}  // namespace fw
