/*
 * Parses a layout text into a grid of cells and works out from it the tiles, the faults and the
 * answers the layout tests ask for. The constructor does all the parsing and checking; the other
 * methods only read the grid, the tiles and the problems it leaves behind. A tile covers two by
 * two cells, written A B over C D, and is known by the place of its A. Neighbour and support
 * questions go through one bounds-checked lookup, while the search for a clearing order is handed
 * to the game's solver.
 */
#include "mahjong/model/Footprints.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "mahjong/board/MahjongSolver.h"
#include "mahjong/board/MahjongTileGraph.h"

namespace test {

namespace {

// Keeps empty pieces, so "A,,B" gives three parts and an empty text gives one empty part. The
// result is never empty.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::string where(int l, int r, int c) {
    return "(" + std::to_string(l) + "," + std::to_string(r) + "," + std::to_string(c) + ")";
}

}  // namespace

// Works in three steps: split the text and compare the shapes, let each A claim its four cells,
// then compare each cell with the claims on it. Faults are collected, not thrown, so one layout
// can report several.
Footprints::Footprints(std::string_view layout) : _text(layout) {
    for (const auto& layerText : split(layout, '|')) {
        auto& layer = _grid.emplace_back();
        for (const auto& rowText : split(layerText, ';')) layer.push_back(split(rowText, ','));
    }
    // Every layer is the same box as layer 0: same rows, same row lengths.
    const std::size_t rowCount = _grid[0].size();
    // Safe to index even for an empty layout, because split returns at least one piece at each
    // level.
    const std::size_t width = _grid[0][0].size();
    for (std::size_t l = 0; l < _grid.size(); ++l) {
        if (_grid[l].size() != rowCount) _problems.push_back("layer " + std::to_string(l) + " has another row count");
        for (const auto& row : _grid[l]) {
            if (row.size() != width) _problems.push_back("layer " + std::to_string(l) + " has a row of another length");
        }
    }
    // The loops below index every layer by the sizes of layer 0 and would run outside a grid of
    // uneven shape. Such a layout is left with no tiles.
    if (!_problems.empty()) return;

    const int L = layers(), R = rows(), C = columns();
    // Which quarter of which footprint covers each cell.
    std::map<std::tuple<int, int, int>, std::vector<char>> cover;
    for (int l = 0; l < L; ++l) {
        for (int r = 0; r < R; ++r) {
            for (int c = 0; c < C; ++c) {
                const std::string& v = _grid[l][r][c];
                if (v != "A" && v != "B" && v != "C" && v != "D" && v != "E") {
                    _problems.push_back("bad cell text \"" + v + "\" at " + where(l, r, c));
                }
                if (v != "A") continue;
                // An A in the last row or column has no room for its other quarters. It is
                // reported and not counted as a tile.
                if (r + 1 >= R || c + 1 >= C) {
                    _problems.push_back("footprint cut off at " + where(l, r, c));
                    continue;
                }
                _tiles.push_back({l, r, c});
                cover[{l, r, c}].push_back('A');
                cover[{l, r, c + 1}].push_back('B');
                cover[{l, r + 1, c}].push_back('C');
                cover[{l, r + 1, c + 1}].push_back('D');
            }
        }
    }
    // Compares what is written with what was claimed. In "A,B;C,E" the E lies under the D quarter
    // of a footprint; in "A,B,B;C,D,E" the second B has no footprint at all; in "A,C;C,D" the
    // first C stands where the footprint has its B.
    for (int l = 0; l < L; ++l) {
        for (int r = 0; r < R; ++r) {
            for (int c = 0; c < C; ++c) {
                const std::string& v = _grid[l][r][c];
                auto it = cover.find({l, r, c});
                const std::vector<char> quarters = it == cover.end() ? std::vector<char>{} : it->second;
                if (v == "E") {
                    if (!quarters.empty()) _problems.push_back("footprint over an empty cell at " + where(l, r, c));
                } else if (quarters.size() != 1) {
                    _problems.push_back(std::to_string(quarters.size()) + " footprints at " + where(l, r, c));
                } else if (quarters[0] != v[0]) {
                    _problems.push_back("cell " + v + " where the footprint has " + quarters[0] + " at " +
                                        where(l, r, c));
                }
            }
        }
    }
    if (_tiles.empty()) _problems.push_back("no tiles");
    for (int l = 0; l < L; ++l) {
        if (std::none_of(_tiles.begin(), _tiles.end(), [l](const Tile& t) { return t.layer == l; })) {
            _problems.push_back("layer " + std::to_string(l) + " is empty");
        }
    }
}

// Places outside the grid count as empty, so callers can look past an edge, below the bottom or
// above the top without checks of their own.
bool Footprints::occupied(int l, int r, int c) const {
    if (l < 0 || l >= layers() || r < 0 || r >= rows() || c < 0 || c >= columns()) return false;
    return _grid[l][r][c] != "E";
}

// A tile needs all four cells beneath it filled, though they may belong to different tiles. Layer
// 0 has nothing to rest on and is skipped.
std::vector<Tile> Footprints::floatingTiles() const {
    std::vector<Tile> out;
    for (const auto& t : _tiles) {
        if (t.layer == 0) continue;
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                if (!occupied(t.layer - 1, t.row + dr, t.column + dc)) {
                    out.push_back(t);
                    // Ends both loops at once, so a tile with several gaps beneath it is listed
                    // only once.
                    dr = dc = 2;
                }
            }
        }
    }
    return out;
}

// One filled cell above is enough to hold a tile. Each side is looked at in both rows, so a
// neighbour set half a tile higher or lower blocks as well; the right side starts at column + 2
// because the tile is two cells wide. Only a tile blocked on both sides is held.
bool Footprints::isFree(const Tile& t) const {
    for (int dr = 0; dr < 2; ++dr) {
        for (int dc = 0; dc < 2; ++dc) {
            if (occupied(t.layer + 1, t.row + dr, t.column + dc)) return false;
        }
    }
    const bool left = occupied(t.layer, t.row, t.column - 1) || occupied(t.layer, t.row + 1, t.column - 1);
    const bool right = occupied(t.layer, t.row, t.column + 2) || occupied(t.layer, t.row + 1, t.column + 2);
    return !left || !right;
}

int Footprints::freeTileCount() const {
    return static_cast<int>(std::count_if(_tiles.begin(), _tiles.end(), [this](const Tile& t) { return isFree(t); }));
}

// Two cells make one tile, hence the halves, and each layer adds 5 to the height. With 24 columns,
// 16 rows and 3 layers the box is 648 by 551; the ratios are about 1.43 and 1.09, and the smaller
// one keeps both sides within the area.
double Footprints::scaleRatio() const {
    const double width = columns() / 2.0 * 54;
    const double height = rows() / 2.0 * 67 + layers() * 5;
    return std::min(924 / width, 600 / height);
}

bool Footprints::clearable() const {
    // Faces play no part: every tile gets the same face, so any two free
    // tiles pair, and the game's own solver looks for the order.
    if (!_problems.empty()) return false;
    const auto layout = mj::MahjongLayoutDetail::parse(_text);
    // One face is handed over for each tile found here. A single tile, or any odd number, can
    // never be cleared in pairs.
    const auto board = mj::MahjongTileGraph::place(layout, std::vector<int>(_tiles.size(), 1));
    return mj::MahjongSolver().solve(board).outcome == mj::MahjongSolverOutcome::CLEARED;
}

}  // namespace test
