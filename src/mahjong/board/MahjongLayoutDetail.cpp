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
        start = end + 1;
    }
}

}  // namespace

MahjongLayoutDetail MahjongLayoutDetail::parse(std::string_view levelDetail) {
    std::vector<Layer> layers;
    for (std::string_view layerText : split(levelDetail, '|')) {
        Layer& layer = layers.emplace_back();
        for (std::string_view rowText : split(layerText, ';')) {
            Row& row = layer.emplace_back();
            for (std::string_view cellText : split(rowText, ',')) row.emplace_back(cellText);
        }
    }
    return MahjongLayoutDetail(std::move(layers));
}

std::string MahjongLayoutDetail::format() const {
    std::string text;
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        if (l > 0) text += '|';
        for (std::size_t r = 0; r < _layers[l].size(); ++r) {
            if (r > 0) text += ';';
            for (std::size_t c = 0; c < _layers[l][r].size(); ++c) {
                if (c > 0) text += ',';
                text += _layers[l][r][c];
            }
        }
    }
    return text;
}

namespace {

std::string at(int layer, int row, int column) {
    return "(" + std::to_string(layer) + ", " + std::to_string(row) + ", " + std::to_string(column) + ")";
}

}  // namespace

std::optional<std::string> MahjongLayoutDetail::validate() const {
    // A quarter's code and its place from the footprint's anchor.
    struct Quarter {
        std::string_view code;
        int row;
        int column;
    };
    static constexpr std::array<Quarter, 3> QUARTERS{{{TOP_RIGHT, 0, 1}, {BOTTOM_LEFT, 1, 0}, {BOTTOM_RIGHT, 1, 1}}};
    const auto isCode = [](std::string_view v) {
        return v == ANCHOR || v == TOP_RIGHT || v == BOTTOM_LEFT || v == BOTTOM_RIGHT || v == EMPTY;
    };
    std::optional<std::string> problem;
    // Codes first: a stray text is the fault, not the footprint it spoils.
    forEachCell([&](int l, int r, int c) {
        const std::string_view v = read(l, r, c);
        if (!problem && !isCode(v)) {
            problem = "The cell at " + at(l, r, c) + " holds \"" + std::string(v) + "\", not one of A, B, C, D, E";
        }
    });
    forEachCell([&](int l, int r, int c) {
        const std::string_view v = read(l, r, c);
        for (const Quarter& q : QUARTERS) {
            if (problem) return;
            if (v == ANCHOR && read(l, r + q.row, c + q.column) != q.code) {
                problem = "The tile at " + at(l, r, c) + " has no " + std::string(q.code) + " at " +
                          at(l, r + q.row, c + q.column) + ": a footprint is A B over C D";
            } else if (v == q.code && read(l, r - q.row, c - q.column) != ANCHOR) {
                problem = "The " + std::string(v) + " at " + at(l, r, c) + " belongs to no tile: its A would be at " +
                          at(l, r - q.row, c - q.column);
            }
        }
    });
    return problem;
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
        for (const Row& row : layer) copy.emplace_back(row.size(), empty);
    }
    return MahjongLayoutDetail(std::move(layers));
}

}  // namespace mj
