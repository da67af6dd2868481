#pragma once
// Where a hint may come from besides the first matching pair in face order:
// a pair whose removal keeps the board clearable, when one is known. The
// board asks only while a move exists and falls back to the face-order pair
// when the source knows none.

#include <optional>

#include "mahjong/board/MahjongPossibleMove.h"

namespace mj {

class MahjongBoard;

class MahjongHintSource {
public:
    virtual ~MahjongHintSource() = default;

    virtual std::optional<MahjongPossibleMove> pairOnAPath(const MahjongBoard& board) = 0;
};

}  // namespace mj
