#pragma once
// A running board as plain numbers, enough to rebuild it exactly: the tiles
// on the board, the pairs removed (the undo history, oldest first), the
// selection and hint marks and the two statistics flags. A re-deal changes
// the faces on the board but never those of the removed pairs, so the
// removed pairs keep the faces they had when they left.

#include <optional>
#include <vector>

namespace mj {

struct MahjongBoardSnapshot {
    struct Tile {
        int face = 0;
        int layer = 0;
        int row = 0;
        int column = 0;
        friend bool operator==(const Tile&, const Tile&) = default;
    };
    struct Pair {
        Tile first;  // selected first
        Tile second;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    std::vector<Tile> tiles;
    std::vector<Pair> removed;
    std::optional<Tile> selected;
    std::optional<Pair> hint;
    bool withoutShuffle = true;
    bool withoutUndo = true;

    friend bool operator==(const MahjongBoardSnapshot&, const MahjongBoardSnapshot&) = default;
};

}  // namespace mj
