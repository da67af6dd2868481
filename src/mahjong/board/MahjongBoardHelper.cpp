#include "mahjong/board/MahjongBoardHelper.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace mj {

namespace {

struct Cell {
    int layer;
    int row;
    int column;
};

template <std::size_t N>
MahjongNeighbours collect(const MahjongLayoutDetail& grid, const std::array<Cell, N>& cells) {
    MahjongNeighbours found;
    for (const Cell& cell : cells) {
        const std::string_view value = grid.read(cell.layer, cell.row, cell.column);
        if (MahjongLayoutDetail::isOccupied(value) && std::find(found.begin(), found.end(), value) == found.end()) {
            found.emplace_back(value);
        }
    }
    return found;
}

// The cells each query inspects, in inspection order.
std::array<Cell, 2> leftCells(int l, int r, int c) { return {{{l, r, c - 1}, {l, r + 1, c - 1}}}; }
std::array<Cell, 2> rightCells(int l, int r, int c) { return {{{l, r, c + 2}, {l, r + 1, c + 2}}}; }
std::array<Cell, 2> upperCells(int l, int r, int c) { return {{{l, r - 2, c}, {l, r - 2, c + 1}}}; }
std::array<Cell, 2> lowerCells(int l, int r, int c) { return {{{l, r + 2, c}, {l, r + 2, c + 1}}}; }
std::array<Cell, 4> footprintCells(int l, int r, int c) {
    return {{{l, r, c}, {l, r, c + 1}, {l, r + 1, c}, {l, r + 1, c + 1}}};
}

// "The list would not be empty", without building the list.
template <std::size_t N>
bool anyOccupied(const MahjongLayoutDetail& grid, const std::array<Cell, N>& cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const Cell& c) { return grid.isOccupied(c.layer, c.row, c.column); });
}

bool inGroup(int face, int from, int to) { return face >= from && face <= to; }

}  // namespace

MahjongNeighbours MahjongBoardHelper::getLeftNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                        int column) const {
    return collect(grid, leftCells(layer, row, column));
}

MahjongNeighbours MahjongBoardHelper::getRightNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                         int column) const {
    return collect(grid, rightCells(layer, row, column));
}

MahjongNeighbours MahjongBoardHelper::getUpperNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                         int column) const {
    return collect(grid, upperCells(layer, row, column));
}

MahjongNeighbours MahjongBoardHelper::getLowerNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                         int column) const {
    return collect(grid, lowerCells(layer, row, column));
}

MahjongNeighbours MahjongBoardHelper::getTopNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                       int column) const {
    return collect(grid, footprintCells(layer + 1, row, column));
}

MahjongNeighbours MahjongBoardHelper::getUnderNeighbours(const MahjongLayoutDetail& grid, int layer, int row,
                                                         int column) const {
    return collect(grid, footprintCells(layer - 1, row, column));
}

bool MahjongBoardHelper::isFree(const MahjongLayoutDetail& grid, int layer, int row, int column) const {
    // Runs for every tile placed, so it only asks whether each list would be
    // empty instead of building the lists.
    if (anyOccupied(grid, footprintCells(layer + 1, row, column))) return false;
    return !anyOccupied(grid, leftCells(layer, row, column)) || !anyOccupied(grid, rightCells(layer, row, column));
}

bool MahjongBoardHelper::facesMatch(int a, int b) {
    return a == b || (inGroup(a, FIRST_GROUP_FROM, FIRST_GROUP_TO) && inGroup(b, FIRST_GROUP_FROM, FIRST_GROUP_TO)) ||
           (inGroup(a, SECOND_GROUP_FROM, SECOND_GROUP_TO) && inGroup(b, SECOND_GROUP_FROM, SECOND_GROUP_TO));
}

void MahjongBoardHelper::retestNeighbours(const MahjongLayoutDetail& grid, MahjongTileStore& tiles,
                                          MahjongEnabledTiles& enabledTiles, int layer, int row, int column) const {
    // A tile's freedom hangs on its left, right and top lists only, so the
    // tiles that can change are those with this footprint on their right,
    // on their left or on top of them. All three lists are taken before any
    // tile is re-tested.
    const MahjongNeighbours left = getLeftNeighbours(grid, layer, row, column);
    const MahjongNeighbours right = getRightNeighbours(grid, layer, row, column);
    const MahjongNeighbours under = getUnderNeighbours(grid, layer, row, column);
    for (const MahjongNeighbours* list : {&left, &right, &under}) {
        for (const std::string& id : *list) {
            const MahjongTileId anchor = MahjongTileId::parse(id);
            retestNeighbour(grid, tiles, enabledTiles, anchor.layer(), anchor.row(), anchor.column());
        }
    }
}

void MahjongBoardHelper::retestNeighbour(const MahjongLayoutDetail& grid, MahjongTileStore& tiles,
                                         MahjongEnabledTiles& enabledTiles, int layer, int row, int column) const {
    const std::string_view value = grid.read(layer, row, column);
    // Only a tile can be enabled or disabled; an empty anchor has no tile in
    // the store to ask.
    if (!MahjongLayoutDetail::isOccupied(value)) return;
    const MahjongTileId id = MahjongTileId::parse(value);
    const auto listed = std::find(enabledTiles.begin(), enabledTiles.end(), id);
    if (isFree(grid, layer, row, column)) {
        tiles.setTileEnabled(value, true);
        if (listed == enabledTiles.end()) enabledTiles.push_back(id);
    } else if (tiles.isTileEnabled(value)) {
        // Removals only ever free tiles; this is undo putting a pair back
        // beside or on top of this one.
        tiles.setTileEnabled(value, false);
        if (listed != enabledTiles.end()) enabledTiles.erase(listed);
    }
}

bool MahjongBoardHelper::isNextMovePossible(const MahjongEnabledTiles& enabledTiles) const {
    // In numeric order the members of a face group are neighbours, so one
    // walk over adjacent faces finds any matching pair.
    std::vector<int> faces;
    faces.reserve(enabledTiles.size());
    for (const MahjongTileId& id : enabledTiles) faces.push_back(id.face());
    std::sort(faces.begin(), faces.end());
    for (std::size_t i = 1; i < faces.size(); ++i) {
        if (facesMatch(faces[i], faces[i - 1])) return true;
    }
    return false;
}

MahjongPossibleMove MahjongBoardHelper::nextPossibleMove(const MahjongEnabledTiles& enabledTiles) const {
    std::vector<const MahjongTileId*> ordered;
    ordered.reserve(enabledTiles.size());
    for (const MahjongTileId& id : enabledTiles) ordered.push_back(&id);
    std::sort(ordered.begin(), ordered.end(), [](const MahjongTileId* a, const MahjongTileId* b) {
        if (a->face() != b->face()) return a->face() < b->face();
        return a->text() < b->text();
    });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        if (facesMatch(ordered[i]->face(), ordered[i - 1]->face())) {
            return MahjongPossibleMove{*ordered[i], *ordered[i - 1]};
        }
    }
    throw std::runtime_error("Next move is not possible!");
}

std::vector<int> MahjongBoardHelper::shuffleTiles(int totalNumberOfTiles, std::optional<int> numberOfTiles,
                                                  std::optional<int> numberOfPairs,
                                                  const fw::ArrayUtility::UniformRandom& random) const {
    std::vector<int> faces;
    if (!numberOfTiles) {
        // Each face twice, cycling through all faces; an odd total gets one
        // face more than it asked for, as the catalogue's totals are even.
        faces.reserve(static_cast<std::size_t>(std::max(totalNumberOfTiles, 0)) + 1);
        int face = 1;
        while (static_cast<int>(faces.size()) < totalNumberOfTiles) {
            faces.push_back(face);
            faces.push_back(face);
            face = face % FACE_COUNT + 1;
        }
    } else {
        if (*numberOfTiles < 0 || *numberOfTiles > FACE_COUNT) {
            throw std::invalid_argument("A deal has 0 to 42 distinct faces, not " + std::to_string(*numberOfTiles));
        }
        if (!numberOfPairs || *numberOfPairs < 0) {
            throw std::invalid_argument("A deal of " + std::to_string(*numberOfTiles) +
                                        " distinct faces needs a count of copies of each");
        }
        faces.reserve(static_cast<std::size_t>(*numberOfTiles) * static_cast<std::size_t>(*numberOfPairs));
        for (int round = 0; round < *numberOfPairs; ++round) {
            for (int face = 1; face <= *numberOfTiles; ++face) faces.push_back(face);
        }
    }
    return fw::ArrayUtility::shuffle(faces, random);
}

}  // namespace mj
