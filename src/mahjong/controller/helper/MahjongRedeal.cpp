/*
 * Deals the tiles still on a board out again over the same places. The ids are collected once per
 * tile, shuffled, and written one after another into two fresh grids of the same shape, one of ids
 * and one of codes. The grid passed in is only read, and ids and places must match in number or
 * the re-deal fails.
 */
#include "mahjong/controller/helper/MahjongRedeal.h"

#include <stdexcept>
#include <string>
#include <unordered_set>

namespace mj {

std::vector<MahjongTileId> MahjongRedeal::getRemainingTiles(const MahjongLayoutDetail& grid) {
    std::vector<MahjongTileId> remaining;
    // A tile's id stands in each of the four cells of its footprint, so only the first sight of it
    // counts: four cells holding one id give one entry.
    std::unordered_set<std::string_view> collected;
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view value = grid.read(l, r, c);
        if (MahjongLayoutDetail::isOccupied(value) && collected.insert(value).second) {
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
        // Checked before the index is used, so too few ids fail here instead of reading past the
        // end of the list.
        if (next == shuffled.size()) {
            throw std::logic_error("A re-deal got " + std::to_string(shuffled.size()) +
                                   " ids for a board with more tiles");
        }
        grids.idGrid.writeFootprint(l, r, c, shuffled[next++].text());
        grids.codeGrid.writeFootprintCodes(l, r, c);
    });
    // Ids left over would be tiles lost from the board: 10 ids for 8 places stop with next at 8
    // and throw.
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
