/*
 * Finds a mode's store key and loads or saves its record map under it. Both directions go through
 * keyOf, so a name that is no mode never reaches the store.
 */
#include "mahjong/model/store/RewardsStore.h"

#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

const char* RewardsStore::keyOf(std::string_view mode) {
    if (mode == MahjongGameModes::NORMAL) return MahjongProperty::NORMAL_GAMES_RESULT;
    if (mode == MahjongGameModes::RACE) return MahjongProperty::RACE_GAMES_RESULT;
    if (mode == MahjongGameModes::CHASE) return MahjongProperty::CHASE_GAMES_RESULT;
    if (mode == MahjongGameModes::MEMORY) return MahjongProperty::MEMORY_GAMES_RESULT;
    return nullptr;
}

void RewardsStore::save(std::string_view mode, fw::Value records) {
    if (const char* key = keyOf(mode)) _storage.save(key, std::move(records));
}

fw::Value RewardsStore::read(std::string_view mode) const {
    if (const char* key = keyOf(mode)) {
        fw::Value stored = _storage.read(key);
        // Anything but a map (a damaged store) counts as no records; the next
        // record replaces it.
        if (stored.isMap() && stored.asMap()) return stored;
    }
    // This map is not in the store: records a caller adds to it are kept only once it is passed to
    // save.
    return fw::Value::map();
}

}  // namespace mj
