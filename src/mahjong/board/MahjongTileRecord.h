#pragma once
// One tile on the board as the rules see it: its id (face and anchor) and
// whether it is enabled, that is free and able to take a tap.

#include "mahjong/board/MahjongTileId.h"

namespace mj {

struct MahjongTileRecord {
    MahjongTileId id;
    bool enabled = false;
};

}  // namespace mj
