#pragma once
// A pair of enabled tiles that match, as the hint shows it.

#include "mahjong/board/MahjongTileId.h"

namespace mj {

struct MahjongPossibleMove {
    MahjongTileId tile1;  // the later id of the pair in hint order
    MahjongTileId tile2;  // the earlier one
};

}  // namespace mj
