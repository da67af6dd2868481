/*
 * Turns layout text into a grid of cell strings and writes to those cells. The text is split into
 * layers, rows and cells in turn, and each cell gets its own copy, so the grid does not depend on
 * the text afterwards. All writes reach a cell through one bounds check.
 */
#include "mahjong/board/MahjongLayoutDetail.h"

#include <stdexcept>

namespace mj {

namespace {

// Every piece between separators, the empty ones included: "a||b" gives
// "a", "", "b" and "" gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        // After a trailing separator start equals the text's length, where find gives npos and
        // substr the last, empty piece.
        start = end + 1;
    }
}

}  // namespace

// "A,B;C,D|E" gives a layer of two rows with two cells each, then a layer with a single cell. An
// empty text still gives one layer with one row of one empty cell, so empty() is false.
MahjongLayoutDetail MahjongLayoutDetail::parse(std::string_view levelDetail) {
    std::vector<Layer> layers;
    for (std::string_view layerText : split(levelDetail, '|')) {
        // This reference stays valid because layers grows again only after the inner loops are
        // done.
        Layer& layer = layers.emplace_back();
        for (std::string_view rowText : split(layerText, ';')) {
            Row& row = layer.emplace_back();
            for (std::string_view cellText : split(rowText, ',')) row.emplace_back(cellText);
        }
    }
    return MahjongLayoutDetail(std::move(layers));
}

std::string& MahjongLayoutDetail::cell(int layer, int row, int column) {
    if (!contains(layer, row, column)) {
        throw std::out_of_range("Layout cell (" + std::to_string(layer) + ", " + std::to_string(row) + ", " +
                                std::to_string(column) + ") lies outside the grid");
    }
    return _layers[static_cast<std::size_t>(layer)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void MahjongLayoutDetail::write(int layer, int row, int column, std::string_view value) {
    cell(layer, row, column) = value;
}

std::array<std::string*, 4> MahjongLayoutDetail::footprint(int layer, int row, int column) {
    // All four are checked before any is written, so a refused footprint
    // leaves the grid as it was.
    return {&cell(layer, row, column), &cell(layer, row, column + 1), &cell(layer, row + 1, column),
            &cell(layer, row + 1, column + 1)};
}

void MahjongLayoutDetail::writeFootprint(int layer, int row, int column, std::string_view value) {
    for (std::string* c : footprint(layer, row, column)) *c = value;
}

void MahjongLayoutDetail::writeFootprintCodes(int layer, int row, int column) {
    const auto cells = footprint(layer, row, column);
    *cells[0] = ANCHOR;
    *cells[1] = TOP_RIGHT;
    *cells[2] = BOTTOM_LEFT;
    *cells[3] = BOTTOM_RIGHT;
}

MahjongLayoutDetail MahjongLayoutDetail::emptyCopy() const {
    const std::string empty(EMPTY);
    std::vector<Layer> layers;
    layers.reserve(_layers.size());
    for (const Layer& layer : _layers) {
        Layer& copy = layers.emplace_back();
        copy.reserve(layer.size());
        // Rows of 3 and 5 cells stay 3 and 5 long. The fill must be "E", not "", since
        // MahjongRedeal::buildGrids takes a cell as untaken only when it equals EMPTY.
        for (const Row& row : layer) copy.emplace_back(row.size(), empty);
    }
    return MahjongLayoutDetail(std::move(layers));
}

}  // namespace mj
