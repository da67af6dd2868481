/*
 * Turns a grid of tile ids into indexed tiles whose neighbours are bit sets, and turns sets of
 * those indices back into grids. The constructor numbers the tiles in one scan and links them in a
 * second pass; freeTiles and grid then work from the stored sets without consulting the source
 * board again.
 */
#include "mahjong/board/MahjongTileGraph.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "mahjong/board/MahjongBoardHelper.h"

namespace mj {

MahjongTileGraph::MahjongTileGraph(const MahjongLayoutDetail& board) : _shape(board.emptyCopy()) {
    // The keys don't own their text, so the map must not outlive the cells it was read from.
    std::unordered_map<std::string_view, int> index;
    board.forEachCell([&](int l, int r, int c) {
        const std::string_view value = board.read(l, r, c);
        // An id fills its tile's whole footprint; just the first cell met creates the tile.
        if (!MahjongLayoutDetail::isOccupied(value) || index.contains(value)) return;
        // Checked before insertion: indices end at 255, and index 256 would fall outside the set's
        // four words.
        if (static_cast<int>(_tiles.size()) == MahjongTileSet::CAPACITY) {
            throw std::invalid_argument("A board of more than " + std::to_string(MahjongTileSet::CAPACITY) +
                                        " tiles is too large to solve");
        }
        const MahjongTileId id = MahjongTileId::parse(value);
        index.emplace(value, static_cast<int>(_tiles.size()));
        _all.insert(static_cast<int>(_tiles.size()));
        _tiles.push_back(Tile{id, matchClassOf(id.face()), {}, {}, {}});
    });

    const MahjongBoardHelper helper;
    const auto toSet = [&](const MahjongNeighbours& ids) {
        MahjongTileSet set;
        for (const std::string& id : ids) set.insert(index.at(id));
        return set;
    };
    // Needs the finished index, since a neighbour may be numbered after the tile it touches.
    for (Tile& t : _tiles) {
        const int l = t.id.layer(), r = t.id.row(), c = t.id.column();
        t.left = toSet(helper.getLeftNeighbours(board, l, r, c));
        t.right = toSet(helper.getRightNeighbours(board, l, r, c));
        t.top = toSet(helper.getTopNeighbours(board, l, r, c));
    }
}

MahjongLayoutDetail MahjongTileGraph::place(const MahjongLayoutDetail& layout, const std::vector<int>& faces) {
    MahjongLayoutDetail board = layout;
    const auto misfit = [&] {
        return std::invalid_argument("A deal of " + std::to_string(faces.size()) +
                                     " faces does not fit the layout's tiles");
    };
    std::size_t next = 0;
    board.forEachCell([&](int l, int r, int c) {
        if (board.read(l, r, c) != MahjongLayoutDetail::ANCHOR) return;
        // Too few faces are noticed here, at the first anchor left without one; leftover faces
        // show only after the scan.
        if (next == faces.size()) throw misfit();
        board.writeFootprint(l, r, c, MahjongTileId(faces[next++], l, r, c).text());
    });
    if (next != faces.size()) throw misfit();
    return board;
}

int MahjongTileGraph::matchClassOf(int face) {
    // Counts upwards, so the first match is the smallest: if 35 matches 34 and nothing lower, its
    // class is 34. Face 1 skips the loop and is its own class.
    for (int f = 1; f < face; ++f) {
        if (MahjongBoardHelper::facesMatch(f, face)) return f;
    }
    return face;
}

MahjongTileSet MahjongTileGraph::freeTiles(const MahjongTileSet& onBoard) const {
    MahjongTileSet free;
    onBoard.forEach([&](int i) {
        // Freedom is judged against the full onBoard, not the set being built, so visiting order
        // doesn't matter.
        if (isFree(i, onBoard)) free.insert(i);
    });
    return free;
}

MahjongLayoutDetail MahjongTileGraph::grid(const MahjongTileSet& onBoard) const {
    MahjongLayoutDetail out = _shape;
    onBoard.forEach([&](int i) {
        const MahjongTileId& id = tile(i).id;
        out.writeFootprint(id.layer(), id.row(), id.column(), id.text());
    });
    return out;
}

}  // namespace mj
