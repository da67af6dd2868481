#pragma once
// A placed board reduced to what play needs: each tile's id, which tiles it
// matches, and which tiles touch its left and right edges or lie on it.
// The neighbour lists are read once through MahjongBoardHelper; after that a
// tile's freedom among the tiles still on the board is a few word operations,
// which is what a search over many positions needs.

#include <vector>

#include "mahjong/board/MahjongLayoutDetail.h"
#include "mahjong/board/MahjongTileId.h"
#include "mahjong/board/MahjongTileSet.h"

namespace mj {

class MahjongTileGraph {
public:
    struct Tile {
        MahjongTileId id;
        // Tiles match exactly when their match classes are equal: the
        // smallest face that matches the tile's face.
        int matchClass;
        MahjongTileSet left;
        MahjongTileSet right;
        MahjongTileSet top;
    };

    // `board` holds a tile id in every cell of each tile's footprint, as the
    // board controller's grid does once the tiles are placed (codes "A" to
    // "D" would be tiles without a face). Tiles are indexed in the scan order
    // of their anchors. Fails with std::invalid_argument above
    // MahjongTileSet::CAPACITY tiles.
    explicit MahjongTileGraph(const MahjongLayoutDetail& board);

    // A parsed layout with `faces` handed to its anchors in scan order, as a
    // level start places the dealt list: the grid of ids that results.
    // Fails with std::invalid_argument when the counts differ.
    static MahjongLayoutDetail place(const MahjongLayoutDetail& layout, const std::vector<int>& faces);

    static int matchClassOf(int face);

    int size() const { return static_cast<int>(_tiles.size()); }
    const Tile& tile(int i) const { return _tiles[static_cast<std::size_t>(i)]; }
    const std::vector<Tile>& tiles() const { return _tiles; }
    // Every tile of the board.
    MahjongTileSet all() const { return _all; }

    // The freedom rule of MahjongBoardHelper::isFree, among the tiles of `onBoard`.
    bool isFree(int i, const MahjongTileSet& onBoard) const {
        const Tile& t = tile(i);
        return !t.top.intersects(onBoard) && (!t.left.intersects(onBoard) || !t.right.intersects(onBoard));
    }
    MahjongTileSet freeTiles(const MahjongTileSet& onBoard) const;

    // The grid of ids of the tiles of `onBoard`, every other cell "E", in the
    // shape of the board the graph was made from.
    MahjongLayoutDetail grid(const MahjongTileSet& onBoard) const;

private:
    MahjongLayoutDetail _shape;
    std::vector<Tile> _tiles;
    MahjongTileSet _all;
};

}  // namespace mj
