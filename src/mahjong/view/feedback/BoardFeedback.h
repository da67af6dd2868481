#pragma once
// What the board shows and plays around the rules, never part of them: the
// board controller tells it of a removed pair and of a tap on a blocked
// tile, after the board's state has changed. Implemented on the view side.

#include "mahjong/view/components/MahjongTile.h"

namespace mj {

class BoardFeedback {
public:
    virtual ~BoardFeedback() = default;
    // Both tiles are still on the board, where and as they were tapped;
    // they leave it right after.
    virtual void pairRemoved(const MahjongTile& first, const MahjongTile& second) = 0;
    virtual void tileBlocked(MahjongTile& tile) = 0;
};

}  // namespace mj
