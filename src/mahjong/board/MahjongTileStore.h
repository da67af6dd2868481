#pragma once
// What the board rules need of the tile store: each tile's enabled flag, by
// tile id. The board model's tile records answer it.

#include <string_view>

namespace mj {

class MahjongTileStore {
public:
    virtual ~MahjongTileStore() = default;

    // Both are asked only for ids of tiles on the board; the store and the
    // grid are kept in step, so every id read from the grid has a tile.
    virtual bool isTileEnabled(std::string_view id) const = 0;
    virtual void setTileEnabled(std::string_view id, bool enabled) = 0;
};

}  // namespace mj
