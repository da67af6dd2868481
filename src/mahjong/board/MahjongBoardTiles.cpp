/*
 * Looks tile records up by id and gathers the ids whose enabled flag flips. They wait in _changed
 * until takeChanged hands them over and starts afresh, while clear drops them together with the
 * records.
 */
#include "mahjong/board/MahjongBoardTiles.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace mj {

const MahjongTileRecord& MahjongBoardTiles::get(std::string_view id) const {
    const MahjongTileRecord* found = find(id);
    if (!found) throw std::out_of_range("No tile " + std::string(id) + " on the board");
    return *found;
}

const MahjongTileRecord* MahjongBoardTiles::find(std::string_view id) const {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

// An id already in _changed stays there, so takeChanged can return ids for which get would throw
// and find gives null.
void MahjongBoardTiles::remove(const MahjongTileId& id) {
    const auto found = _records.find(id);
    if (found != _records.end()) _records.erase(found);
}

void MahjongBoardTiles::clear() {
    _records.clear();
    _changed.clear();
}

void MahjongBoardTiles::setTileEnabled(std::string_view id, bool enabled) {
    const auto found = _records.find(id);
    if (found == _records.end()) throw std::out_of_range("No tile " + std::string(id) + " on the board");
    if (found->second.enabled == enabled) return;
    found->second.enabled = enabled;
    // An id stays noted even if its flag flips back before takeChanged.
    if (std::find(_changed.begin(), _changed.end(), found->first) == _changed.end()) _changed.push_back(found->first);
}

std::vector<MahjongTileId> MahjongBoardTiles::takeChanged() { return std::exchange(_changed, {}); }

}  // namespace mj
