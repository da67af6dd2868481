#pragma once
// The board controller's tile store: tile id -> tile view. The board rules
// reach it only for the views' enabled flags.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "mahjong/controller/helper/MahjongTileStore.h"
#include "mahjong/view/components/MahjongTile.h"

namespace mj {

class MahjongTilesStorage : public MahjongTileStore {
public:
    using Tiles = std::map<std::string, std::shared_ptr<MahjongTile>, std::less<>>;

    void add(const std::string& id, std::shared_ptr<MahjongTile> tile) { _tiles[id] = std::move(tile); }
    // Throws std::out_of_range for an id without a tile: the grid and the
    // store are kept in step, so that is a broken board.
    const std::shared_ptr<MahjongTile>& get(std::string_view id) const;
    void remove(std::string_view id);
    void clear() { _tiles.clear(); }
    bool empty() const { return _tiles.empty(); }
    std::size_t size() const { return _tiles.size(); }
    const Tiles& tiles() const { return _tiles; }

    bool isTileEnabled(std::string_view id) const override { return get(id)->isEnabled(); }
    void setTileEnabled(std::string_view id, bool enabled) override { get(id)->setEnabled(enabled); }

private:
    Tiles _tiles;
};

}  // namespace mj
