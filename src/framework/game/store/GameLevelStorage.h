#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/storage/Storage.h"

namespace fw {

// The game level under a key set once.
class GameLevelStorage {
public:
    explicit GameLevelStorage(std::shared_ptr<Storage> storage) : _storage(std::move(storage)) {}

    // The first key given wins.
    void init(const std::string& storageKey);
    void saveLevel(double level);
    // 0 when the key holds no text.
    double readLevel() const;

private:
    const std::string& key() const;

    std::shared_ptr<Storage> _storage;
    std::optional<std::string> _storageKey;
};

}  // namespace fw
