#pragma once
// Test-side model of a layout text: its grid checked cell by cell, its tiles
// as footprints and the freedom rule (nothing on top, left or right side
// open); whether an order of removing pairs of free tiles empties the board
// (faces play no part: any two free tiles may go together) is asked of the
// game's MahjongSolver.

#include <string>
#include <string_view>
#include <vector>

namespace test {

struct Tile {
    int layer;
    int row;
    int column;
};

class Footprints {
public:
    explicit Footprints(std::string_view layout);

    // Grammar, grid shape and footprint faults; empty for a sound layout.
    const std::vector<std::string>& problems() const { return _problems; }
    // Tiles above layer 0 with a cell over an empty cell of the layer below.
    std::vector<Tile> floatingTiles() const;

    const std::vector<Tile>& tiles() const { return _tiles; }
    int layers() const { return static_cast<int>(_grid.size()); }
    int rows() const { return _grid.empty() ? 0 : static_cast<int>(_grid[0].size()); }
    // Cells of row 0 of layer 0: the width the board is sized by.
    int columns() const { return rows() == 0 ? 0 : static_cast<int>(_grid[0][0].size()); }

    int freeTileCount() const;
    bool clearable() const;
    // The board's scale in the play area of a 4:3 screen (924 x 600).
    double scaleRatio() const;

private:
    bool occupied(int layer, int row, int column) const;
    bool isFree(const Tile& t) const;

    std::string _text;
    std::vector<std::vector<std::vector<std::string>>> _grid;
    std::vector<Tile> _tiles;
    std::vector<std::string> _problems;
};

}  // namespace test
