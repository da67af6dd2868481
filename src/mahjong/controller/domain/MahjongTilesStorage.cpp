#include "mahjong/controller/domain/MahjongTilesStorage.h"

#include <stdexcept>

namespace mj {

const std::shared_ptr<MahjongTile>& MahjongTilesStorage::get(std::string_view id) const {
    const auto* found = find(id);
    if (!found) throw std::out_of_range("No tile " + std::string(id) + " on the board");
    return *found;
}

const std::shared_ptr<MahjongTile>* MahjongTilesStorage::find(std::string_view id) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // The returned pointer refers into the map and is valid until that entry is removed.
    const auto found = _tiles.find(id);
    return found == _tiles.end() ? nullptr : &found->second;
}

void MahjongTilesStorage::remove(std::string_view id) {
    const auto found = _tiles.find(id);
    // Removing an id that has no view does nothing.
    if (found != _tiles.end()) _tiles.erase(found);
}

}  // namespace mj
