#pragma once
// Boards drawn for the rule tests, and the invariant the rules keep, checked
// on the board model itself.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mahjong/board/MahjongBoard.h"

namespace test {

// A grid drawn one text per row, one character per cell, "." for "E":
//   drawn({{"ABAB",
//           "CDCD"}})
inline mj::MahjongLayoutDetail drawn(const std::vector<std::vector<std::string>>& layers) {
    std::vector<mj::MahjongLayoutDetail::Layer> grid;
    for (const auto& rows : layers) {
        auto& layer = grid.emplace_back();
        for (const std::string& row : rows) {
            auto& cells = layer.emplace_back();
            for (char ch : row) cells.emplace_back(ch == '.' ? std::string(mj::MahjongLayoutDetail::EMPTY) : std::string(1, ch));
        }
    }
    return mj::MahjongLayoutDetail(std::move(grid));
}

// n free tiles in a row, two cells apart: T<face>P0,0,0, T<face>P0,0,4, ...
inline mj::MahjongLayoutDetail apart(int n) {
    std::string top, bottom;
    for (int i = 0; i < n; ++i) top += "AB..", bottom += "CD..";
    return drawn({{top, bottom}});
}

inline mj::MahjongEnabledTiles ids(std::initializer_list<const char*> texts) {
    mj::MahjongEnabledTiles list;
    for (const char* t : texts) list.push_back(mj::MahjongTileId::parse(t));
    return list;
}

inline std::vector<std::string> texts(const mj::MahjongEnabledTiles& list) {
    std::vector<std::string> out;
    for (const auto& id : list) out.push_back(id.text());
    return out;
}

// The ids of the tiles a change restyles, in its order.
inline std::vector<std::string> texts(const std::vector<mj::MahjongBoardChange::TileStyle>& styles) {
    std::vector<std::string> out;
    for (const auto& style : styles) out.push_back(style.id.text());
    return out;
}

// A board built from the layout with faces[0], faces[1], ... on its anchors
// in scan order; without faces, tile k gets face k + 1.
inline mj::MahjongBoard built(mj::MahjongLayoutDetail layout, std::vector<int> faces = {}) {
    if (faces.empty()) {
        int anchors = 0;
        layout.forEachCell([&](int l, int r, int c) { anchors += layout.read(l, r, c) == mj::MahjongLayoutDetail::ANCHOR; });
        for (int k = 1; k <= anchors; ++k) faces.push_back(k);
    }
    mj::MahjongBoard board;
    board.build(std::move(layout), faces);
    return board;
}

// Every tile on the board whose left or right list is empty and whose top
// list is empty, by the neighbour queries rather than by isFree.
inline std::set<std::string> freeTiles(const mj::MahjongLayoutDetail& grid) {
    const mj::MahjongBoardHelper helper;
    std::set<std::string> free;
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view v = grid.read(l, r, c);
        if (!mj::MahjongLayoutDetail::isOccupied(v)) return;
        const auto id = mj::MahjongTileId::parse(v);
        if (id.layer() != l || id.row() != r || id.column() != c) return;  // not its anchor
        const bool sideOpen =
            helper.getLeftNeighbours(grid, l, r, c).empty() || helper.getRightNeighbours(grid, l, r, c).empty();
        if (sideOpen && helper.getTopNeighbours(grid, l, r, c).empty()) free.insert(id.text());
    });
    return free;
}

// The invariant the rules keep: the enabled list holds each free tile once
// and nothing else, and the records' flags say the same.
inline void expectEnabledAreExactlyTheFreeTiles(const mj::MahjongBoard& board) {
    const std::vector<std::string> listed = texts(board.enabledTiles());
    const std::set<std::string> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "the enabled list holds an id twice";
    EXPECT_EQ(unique, freeTiles(board.layoutDetail()));
    for (const auto& [id, record] : board.tiles().records()) EXPECT_EQ(record.enabled, unique.count(id.text()) == 1) << id;
}

}  // namespace test
