#pragma once
// A board without views for the rule tests: the grid, a plain tile store,
// the enabled list and an undo history, driven the way the board controller
// drives them (place in scan order, remove a pair, undo, re-deal).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "mahjong/controller/helper/MahjongBoardHelper.h"
#include "mahjong/controller/helper/MahjongRedeal.h"

namespace test {

// Enabled flags by id; asking for an id that has no tile throws.
class PlainTileStore : public mj::MahjongTileStore {
public:
    bool isTileEnabled(std::string_view id) const override { return _enabled.at(std::string(id)); }
    void setTileEnabled(std::string_view id, bool enabled) override { _enabled.at(std::string(id)) = enabled; }

    void add(const std::string& id) { _enabled[id] = false; }
    void remove(const std::string& id) { _enabled.erase(id); }
    void clear() { _enabled.clear(); }
    const std::map<std::string, bool>& flags() const { return _enabled; }

private:
    std::map<std::string, bool> _enabled;
};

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

class HeadlessBoard {
public:
    // Places faces[0], faces[1], ... on the layout's anchors in scan order;
    // without faces, tile k gets face k + 1.
    explicit HeadlessBoard(mj::MahjongLayoutDetail layout, std::vector<int> faces = {}) : grid(std::move(layout)) {
        build(faces);
    }

    void build(const std::vector<int>& faces) {
        std::size_t next = 0;
        grid.forEachCell([&](int l, int r, int c) {
            if (grid.read(l, r, c) != mj::MahjongLayoutDetail::ANCHOR) return;
            const int face = faces.empty() ? static_cast<int>(next) + 1 : faces.at(next);
            ++next;
            place(face, l, r, c);
        });
    }

    // The board side of placing one tile: id into its footprint, enabled if free.
    mj::MahjongTileId place(int face, int layer, int row, int column) {
        mj::MahjongTileId id(face, layer, row, column);
        tiles.add(id.text());
        grid.writeFootprint(layer, row, column, id.text());
        if (helper.isFree(grid, layer, row, column)) {
            tiles.setTileEnabled(id.text(), true);
            enabled.push_back(id);
        }
        return id;
    }

    // A matched pair leaving the board, first tile first. The ids are taken
    // by value: callers pass texts out of the enabled list this changes.
    void removePair(std::string first, std::string second) {
        const auto s = mj::MahjongTileId::parse(first);
        const auto t = mj::MahjongTileId::parse(second);
        grid.writeFootprint(s.layer(), s.row(), s.column(), mj::MahjongLayoutDetail::EMPTY);
        grid.writeFootprint(t.layer(), t.row(), t.column(), mj::MahjongLayoutDetail::EMPTY);
        std::erase(enabled, s);
        std::erase(enabled, t);
        helper.retestNeighbours(grid, tiles, enabled, s.layer(), s.row(), s.column());
        helper.retestNeighbours(grid, tiles, enabled, t.layer(), t.row(), t.column());
        history.push_back({s, t});
        tiles.remove(first);
        tiles.remove(second);
    }

    void undo() {
        if (history.empty()) return;
        const auto [s, t] = history.back();
        history.pop_back();
        place(s.face(), s.layer(), s.row(), s.column());
        place(t.face(), t.layer(), t.row(), t.column());
        helper.retestNeighbours(grid, tiles, enabled, s.layer(), s.row(), s.column());
        helper.retestNeighbours(grid, tiles, enabled, t.layer(), t.row(), t.column());
    }

    // The controller's re-deal without views, as MahjongRedeal.h describes it.
    void redeal(const fw::ArrayUtility::UniformRandom& random) {
        auto grids = mj::MahjongRedeal::redeal(grid, random);
        tiles.clear();
        enabled.clear();
        grid = grids.codeGrid;
        grids.idGrid.forEachCell([&](int l, int r, int c) {
            if (grid.read(l, r, c) == mj::MahjongLayoutDetail::ANCHOR) {
                place(mj::MahjongRedeal::faceAt(grids.idGrid, l, r, c), l, r, c);
            }
        });
    }

    // Every tile on the board whose left or right list is empty and whose top
    // list is empty, by the neighbour queries rather than by isFree.
    std::set<std::string> freeTiles() const {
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

    bool isEnabled(const std::string& id) const { return tiles.isTileEnabled(id); }

    // The invariant the rules keep: the enabled list holds each free tile
    // once and nothing else, and the store's flags say the same.
    void expectEnabledAreExactlyTheFreeTiles() const {
        const std::vector<std::string> listed = texts(enabled);
        const std::set<std::string> unique(listed.begin(), listed.end());
        EXPECT_EQ(unique.size(), listed.size()) << "the enabled list holds an id twice";
        EXPECT_EQ(unique, freeTiles());
        for (const auto& [id, flag] : tiles.flags()) EXPECT_EQ(flag, unique.count(id) == 1) << id;
    }

    mj::MahjongBoardHelper helper;
    mj::MahjongLayoutDetail grid;
    PlainTileStore tiles;
    mj::MahjongEnabledTiles enabled;
    struct Removed {
        mj::MahjongTileId first;
        mj::MahjongTileId second;
    };
    std::vector<Removed> history;
};

}  // namespace test
