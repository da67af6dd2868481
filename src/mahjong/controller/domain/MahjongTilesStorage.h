#pragma once
// The board controller's tile views by tile id. The rules never see it:
// the board model keeps its own records.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "mahjong/view/components/MahjongTile.h"

namespace mj {

class MahjongTilesStorage {
public:
    using Tiles = std::map<std::string, std::shared_ptr<MahjongTile>, std::less<>>;

    void add(const std::string& id, std::shared_ptr<MahjongTile> tile) { _tiles[id] = std::move(tile); }
    // Throws std::out_of_range for an id without a view: the views follow
    // the board, so that is a broken board.
    const std::shared_ptr<MahjongTile>& get(std::string_view id) const;
    // Null when no view has the id.
    const std::shared_ptr<MahjongTile>* find(std::string_view id) const;
    void remove(std::string_view id);
    void clear() { _tiles.clear(); }
    bool empty() const { return _tiles.empty(); }
    std::size_t size() const { return _tiles.size(); }
    const Tiles& tiles() const { return _tiles; }

private:
    Tiles _tiles;
};

}  // namespace mj
