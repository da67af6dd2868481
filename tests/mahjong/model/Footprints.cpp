#include "mahjong/model/Footprints.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

namespace test {

namespace {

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

Footprints::Footprints(std::string_view layout) {
    for (const auto& layerText : split(layout, '|')) {
        auto& layer = _grid.emplace_back();
        for (const auto& rowText : split(layerText, ';')) layer.push_back(split(rowText, ','));
    }
    // Every layer is the same box as layer 0: same rows, same row lengths.
    const std::size_t rowCount = _grid[0].size();
    const std::size_t width = _grid[0][0].size();
    for (std::size_t l = 0; l < _grid.size(); ++l) {
        if (_grid[l].size() != rowCount) _problems.push_back("layer " + std::to_string(l) + " has another row count");
        for (const auto& row : _grid[l]) {
            if (row.size() != width) _problems.push_back("layer " + std::to_string(l) + " has a row of another length");
        }
    }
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

bool Footprints::occupied(int l, int r, int c) const {
    if (l < 0 || l >= layers() || r < 0 || r >= rows() || c < 0 || c >= columns()) return false;
    return _grid[l][r][c] != "E";
}

std::vector<Tile> Footprints::floatingTiles() const {
    std::vector<Tile> out;
    for (const auto& t : _tiles) {
        if (t.layer == 0) continue;
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                if (!occupied(t.layer - 1, t.row + dr, t.column + dc)) {
                    out.push_back(t);
                    dr = dc = 2;
                }
            }
        }
    }
    return out;
}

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

double Footprints::scaleRatio() const {
    const double width = columns() / 2.0 * 54;
    const double height = rows() / 2.0 * 67 + layers() * 5;
    return std::min(924 / width, 600 / height);
}

bool Footprints::clearable() const {
    const int n = static_cast<int>(_tiles.size());
    if (n % 2) return false;
    // For each tile, the tiles that block it on the left, on the right and on top.
    std::map<std::tuple<int, int, int>, int> owner;
    for (int i = 0; i < n; ++i) {
        const Tile& t = _tiles[i];
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) owner[{t.layer, t.row + dr, t.column + dc}] = i;
        }
    }
    auto at = [&](std::initializer_list<std::tuple<int, int, int>> cells) {
        std::set<int> out;
        for (const auto& cell : cells) {
            if (auto it = owner.find(cell); it != owner.end()) out.insert(it->second);
        }
        return std::vector<int>(out.begin(), out.end());
    };
    struct Blocks {
        std::vector<int> left, right, top;
    };
    std::vector<Blocks> blocks;
    std::vector<int> holds(n, 0);
    for (const auto& t : _tiles) {
        const int l = t.layer, r = t.row, c = t.column;
        Blocks b{at({{l, r, c - 1}, {l, r + 1, c - 1}}), at({{l, r, c + 2}, {l, r + 1, c + 2}}),
                 at({{l + 1, r, c}, {l + 1, r, c + 1}, {l + 1, r + 1, c}, {l + 1, r + 1, c + 1}})};
        for (const auto* side : {&b.left, &b.right, &b.top}) {
            for (int j : *side) ++holds[j];
        }
        blocks.push_back(std::move(b));
    }

    using State = std::vector<std::uint64_t>;
    auto alive = [](const State& s, int i) { return (s[i / 64] >> (i % 64)) & 1; };
    auto anyAlive = [&](const State& s, const std::vector<int>& v) {
        return std::any_of(v.begin(), v.end(), [&](int i) { return alive(s, i); });
    };
    struct Hash {
        std::size_t operator()(const State& s) const {
            std::size_t h = 0;
            for (auto w : s) h = h * 1000003u ^ std::hash<std::uint64_t>()(w);
            return h;
        }
    };
    std::unordered_set<State, Hash> failed;
    int budget = 200000;

    // Depth first: tiles that stand high and hold many others down go first,
    // which keeps free tiles around; a few alternatives per step and a memory
    // of dead ends cover the rest.
    std::function<bool(State&, int)> solve = [&](State& s, int left) -> bool {
        if (left == 0) return true;
        if (failed.contains(s) || --budget < 0) return false;
        std::vector<int> free;
        for (int i = 0; i < n; ++i) {
            if (!alive(s, i) || anyAlive(s, blocks[i].top)) continue;
            if (!anyAlive(s, blocks[i].left) || !anyAlive(s, blocks[i].right)) free.push_back(i);
        }
        std::sort(free.begin(), free.end(), [&](int a, int b) {
            const Tile &ta = _tiles[a], &tb = _tiles[b];
            if (ta.layer != tb.layer) return ta.layer > tb.layer;
            if (holds[a] != holds[b]) return holds[a] > holds[b];
            return a < b;
        });
        int tried = 0;
        for (std::size_t a = 0; a < free.size() && tried < 3; ++a) {
            for (std::size_t b = a + 1; b < free.size() && tried < 3; ++b, ++tried) {
                s[free[a] / 64] &= ~(std::uint64_t(1) << (free[a] % 64));
                s[free[b] / 64] &= ~(std::uint64_t(1) << (free[b] % 64));
                const bool done = solve(s, left - 2);
                s[free[a] / 64] |= std::uint64_t(1) << (free[a] % 64);
                s[free[b] / 64] |= std::uint64_t(1) << (free[b] % 64);
                if (done) return true;
            }
        }
        failed.insert(s);
        return false;
    };
    State all((n + 63) / 64, 0);
    for (int i = 0; i < n; ++i) all[i / 64] |= std::uint64_t(1) << (i % 64);
    return solve(all, n);
}

}  // namespace test
