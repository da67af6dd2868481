#pragma once
// What the board shows and plays around the rules, never part of them: the
// board view tells it of a removed pair, a pair put back, a re-deal and a
// tap on a blocked tile, after the board's state has changed. Implemented
// on the view side.

#include <memory>
#include <vector>

#include "mahjong/view/components/MahjongTile.h"

namespace mj {

class BoardFeedback {
public:
    virtual ~BoardFeedback() = default;
    // Both tiles are still on the board, where and as they were tapped;
    // they leave it right after.
    virtual void pairRemoved(const MahjongTile& first, const MahjongTile& second) = 0;
    virtual void tileBlocked(MahjongTile& tile) = 0;
    // Both tiles have just been put back (undo, the CHASE clock), where they
    // stand in the board's state.
    virtual void pairReturned(MahjongTile& first, MahjongTile& second) = 0;
    // Every tile was dealt anew: `before` holds each face of the old deal
    // with where its view stood, `after` the new views, already in place.
    struct TileSpot {
        int face;
        double x, y;
    };
    virtual void redealt(const std::vector<TileSpot>& before,
                         const std::vector<std::shared_ptr<MahjongTile>>& after) = 0;
};

}  // namespace mj
