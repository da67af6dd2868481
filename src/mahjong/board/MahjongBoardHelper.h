#pragma once
// The rules of the board: neighbours on each side, freedom, matching faces,
// keeping the enabled tiles up to date around a changed footprint, whether a
// move is left and which pair a hint shows, and the deal.
//
// The helper keeps no state. The board model (MahjongBoard) owns the grid,
// the tile records and the enabled list and hands them in on every call.

#include <optional>
#include <string>
#include <vector>

#include "framework/util/ArrayUtility.h"
#include "mahjong/board/MahjongLayoutDetail.h"
#include "mahjong/board/MahjongPossibleMove.h"
#include "mahjong/board/MahjongTileId.h"
#include "mahjong/board/MahjongTileStore.h"

namespace mj {

// Ids of the tiles that are free and marked enabled, each once; the order
// means nothing to the rules.
using MahjongEnabledTiles = std::vector<MahjongTileId>;

// Distinct occupied cell values in the order they were inspected: tile ids,
// or while a board is being built the codes "A" to "D" of tiles not yet placed.
using MahjongNeighbours = std::vector<std::string>;

class MahjongBoardHelper {
public:
    // Faces 35 to 38 match one another, and so do 39 to 42.
    static constexpr int FIRST_GROUP_FROM = 35, FIRST_GROUP_TO = 38;
    static constexpr int SECOND_GROUP_FROM = 39, SECOND_GROUP_TO = 42;
    static constexpr int FACE_COUNT = 42;

    // Neighbours of the footprint anchored at (layer, row, column). The
    // queries never look at the footprint's own cells, so they also serve the
    // anchor of a tile just removed. A tile offset by one row or column is
    // found through the cell it shares with the inspected row or column.
    MahjongNeighbours getLeftNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;
    MahjongNeighbours getRightNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;
    MahjongNeighbours getUpperNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;
    MahjongNeighbours getLowerNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;
    // The next layer up and down; a layer past the grid's ends has none.
    MahjongNeighbours getTopNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;
    MahjongNeighbours getUnderNeighbours(const MahjongLayoutDetail& grid, int layer, int row, int column) const;

    // Free: nothing on top, and the left side or the right side open.
    bool isFree(const MahjongLayoutDetail& grid, int layer, int row, int column) const;

    static bool facesMatch(int a, int b);

    // Brings the enabled flags and the enabled list up to date after the
    // footprint at (layer, row, column) was emptied (a pair removed) or
    // filled again (undo): the tiles on its left, on its right and under it
    // are re-tested; the tile at the position itself is not.
    void retestNeighbours(const MahjongLayoutDetail& grid, MahjongTileStore& tiles, MahjongEnabledTiles& enabledTiles,
                          int layer, int row, int column) const;

    // True when two enabled tiles match.
    bool isNextMovePossible(const MahjongEnabledTiles& enabledTiles) const;

    // The hint: the first matching pair in face order (equal faces by id
    // text). Fails with "Next move is not possible!" when no pair matches.
    MahjongPossibleMove nextPossibleMove(const MahjongEnabledTiles& enabledTiles) const;

    // The faces of a new level in random order. Without `numberOfTiles` the
    // faces cycle 1, 1, 2, 2, ... 42, 42, 1, 1, ... up to the total;
    // otherwise `numberOfPairs` rounds of 1 ... `numberOfTiles`.
    std::vector<int> shuffleTiles(int totalNumberOfTiles, std::optional<int> numberOfTiles,
                                  std::optional<int> numberOfPairs,
                                  const fw::ArrayUtility::UniformRandom& random) const;

private:
    void retestNeighbour(const MahjongLayoutDetail& grid, MahjongTileStore& tiles, MahjongEnabledTiles& enabledTiles,
                         int layer, int row, int column) const;
};

}  // namespace mj
