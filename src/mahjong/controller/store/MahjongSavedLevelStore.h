#pragma once
// The level in progress in the store ("savedLevel"). A stored value that is
// no good (see MahjongSavedLevel::fromValue) is discarded with one log line
// and reads as none: it never stops the game from starting, and nothing
// else in the store is touched.

#include <optional>

#include "framework/storage/Storage.h"
#include "mahjong/controller/store/MahjongSavedLevel.h"

namespace mj {

class MahjongSavedLevelStore {
public:
    explicit MahjongSavedLevelStore(fw::Storage& storage) : _storage(storage) {}

    std::optional<MahjongSavedLevel> read();
    // Writes the whole store, like every save.
    void save(const MahjongSavedLevel& level);
    // Writes only when something is stored.
    void clear();

private:
    fw::Storage& _storage;
};

}  // namespace mj
