#pragma once
// Decides whether a deal that shows a move may stand, at the level start and
// on every re-deal. Without a policy every such deal stands. A policy that
// keeps refusing is asked at most `maxRejections()` times per deal; after
// that the next deal with a move stands, so a level always starts.

namespace mj {

class MahjongBoard;

class MahjongDealPolicy {
public:
    virtual ~MahjongDealPolicy() = default;

    virtual bool accepts(const MahjongBoard& board) = 0;
    virtual int maxRejections() const = 0;
};

}  // namespace mj
