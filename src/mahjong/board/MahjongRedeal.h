#pragma once
// The grid side of a re-deal: the faces still on the board are spread at
// random over the same footprints. MahjongBoard places the tiles of the
// result.

#include <vector>

#include "framework/util/ArrayUtility.h"
#include "mahjong/board/MahjongLayoutDetail.h"
#include "mahjong/board/MahjongTileId.h"

namespace mj {

struct MahjongRedealGrids {
    // Each footprint of the board holds one of the remaining ids (and so
    // that id's face); every other cell is "E".
    MahjongLayoutDetail idGrid;
    // The same footprints coded "A", "B", "C", "D" as a parsed layout.
    MahjongLayoutDetail codeGrid;
};

class MahjongRedeal {
public:
    // The ids on the board, each once, in the scan order of their anchors.
    static std::vector<MahjongTileId> getRemainingTiles(const MahjongLayoutDetail& grid);

    // Hands the shuffled ids, front first, to the footprints of `grid` in
    // scan order. Fails with std::logic_error when the counts differ: the ids
    // must be the board's own.
    static MahjongRedealGrids buildGrids(const MahjongLayoutDetail& grid, const std::vector<MahjongTileId>& shuffled);

    // Both steps: the remaining ids, shuffled, handed to the footprints.
    static MahjongRedealGrids redeal(const MahjongLayoutDetail& grid, const fw::ArrayUtility::UniformRandom& random);

    // The face of the id in a cell of an id grid.
    static int faceAt(const MahjongLayoutDetail& idGrid, int layer, int row, int column);
};

}  // namespace mj
