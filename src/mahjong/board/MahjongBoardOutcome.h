#pragma once
// Where a level stands after a move.

namespace mj {

enum class MahjongBoardOutcome {
    GO_ON,          // a pair can still be removed
    COMPLETED,      // the board is empty
    NO_MORE_MOVES,  // no pair, but two or more free tiles: a re-deal can help
    FAILED,         // no pair and at most one free tile
};

}  // namespace mj
