#include "mahjong/board/MahjongRedeal.h"

#include <stdexcept>
#include <string>

namespace mj {

std::vector<MahjongTileId> MahjongRedeal::getRemainingTiles(const MahjongLayoutDetail& grid) {
    // An id fills exactly its 2 x 2 footprint, so a cell repeats an id
    // already collected exactly when its left or upper cell holds the same
    // id; no set of collected ids is needed.
    std::vector<MahjongTileId> remaining;
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view value = grid.read(l, r, c);
        if (MahjongLayoutDetail::isOccupied(value) && value != grid.read(l, r, c - 1) &&
            value != grid.read(l, r - 1, c)) {
            remaining.push_back(MahjongTileId::parse(value));
        }
    });
    return remaining;
}

MahjongRedealGrids MahjongRedeal::buildGrids(const MahjongLayoutDetail& grid,
                                             const std::vector<MahjongTileId>& shuffled) {
    MahjongRedealGrids grids{grid.emptyCopy(), grid.emptyCopy()};
    std::size_t next = 0;
    grid.forEachCell([&](int l, int r, int c) {
        // The first cell of a footprint that a scan meets is its anchor; the
        // other three are already taken in the id grid by then.
        if (!MahjongLayoutDetail::isOccupied(grid.read(l, r, c)) || grids.idGrid.read(l, r, c) != MahjongLayoutDetail::EMPTY) {
            return;
        }
        if (next == shuffled.size()) {
            throw std::logic_error("A re-deal got " + std::to_string(shuffled.size()) +
                                   " ids for a board with more tiles");
        }
        grids.idGrid.writeFootprint(l, r, c, shuffled[next++].text());
        grids.codeGrid.writeFootprintCodes(l, r, c);
    });
    if (next != shuffled.size()) {
        throw std::logic_error("A re-deal got " + std::to_string(shuffled.size()) + " ids for a board of " +
                               std::to_string(next) + " tiles");
    }
    return grids;
}

MahjongRedealGrids MahjongRedeal::redeal(const MahjongLayoutDetail& grid,
                                         const fw::ArrayUtility::UniformRandom& random) {
    return buildGrids(grid, fw::ArrayUtility::shuffle(getRemainingTiles(grid), random));
}

int MahjongRedeal::faceAt(const MahjongLayoutDetail& idGrid, int layer, int row, int column) {
    return MahjongTileId::parse(idGrid.read(layer, row, column)).face();
}

}  // namespace mj
