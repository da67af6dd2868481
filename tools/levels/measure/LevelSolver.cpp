#include "LevelSolver.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mahjong/board/MahjongBoardHelper.h"

namespace levels {

namespace {

using mj::MahjongSolverOutcome;
using mj::MahjongTileGraph;
using mj::MahjongTileSet;

constexpr std::size_t CLASSES = mj::MahjongBoardHelper::FACE_COUNT + 1;

class Search {
public:
    Search(const MahjongTileGraph& graph, long limit) : _graph(graph), _limit(limit) {
        const auto n = static_cast<std::size_t>(graph.size());
        _holds.assign(n, {});
        _above.assign(n, {});
        _weightOf.assign(n, 0);
        for (int i = 0; i < graph.size(); ++i) {
            const auto& t = graph.tile(i);
            _classTiles[static_cast<std::size_t>(t.matchClass)].insert(i);
            for (const MahjongTileSet* blockers : {&t.left, &t.right, &t.top}) {
                blockers->forEach([&](int j) { _holds[static_cast<std::size_t>(j)].insert(i); });
            }
        }
        // Everything resting on a tile, directly or through others: upper
        // layers first, so that each tile's top tiles are complete already.
        std::vector<int> byLayer(n);
        std::iota(byLayer.begin(), byLayer.end(), 0);
        std::stable_sort(byLayer.begin(), byLayer.end(),
                         [&](int a, int b) { return graph.tile(a).id.layer() > graph.tile(b).id.layer(); });
        for (int i : byLayer) {
            MahjongTileSet above = graph.tile(i).top;
            graph.tile(i).top.forEach([&](int j) { above |= _above[static_cast<std::size_t>(j)]; });
            _above[static_cast<std::size_t>(i)] = above;
        }
        // A tile that holds many others down is worth taking early.
        for (std::size_t i = 0; i < n; ++i) _weightOf[i] = _holds[i].size() + graph.tile(static_cast<int>(i)).id.layer();
    }

    MahjongSolverOutcome run(const MahjongTileSet& onBoard) {
        if (isDead(onBoard)) return MahjongSolverOutcome::NOT_CLEARABLE;
        long attempt = std::min<long>(_limit, 1024);
        for (_spread = 0;; _spread = std::min(_spread * 2 + 8, 64)) {
            _exhausted = false;
            _attemptEnd = std::min(_limit, _positions + attempt);
            if (clear(onBoard)) return MahjongSolverOutcome::CLEARED;
            if (!_exhausted) return MahjongSolverOutcome::NOT_CLEARABLE;
            if (_positions >= _limit) return MahjongSolverOutcome::UNKNOWN;
            attempt *= 2;
        }
    }

private:
    using Pair = std::pair<int, int>;
    using ByClass = std::array<std::vector<int>, CLASSES>;

    bool clear(MahjongTileSet onBoard) {
        ByClass free;
        // Tiles that nothing else can pair with, all free: taking them off
        // now costs nothing, as removals only ever free tiles.
        for (bool took = true; took;) {
            if (onBoard.empty()) return true;
            took = false;
            freeByClass(onBoard, free);
            for (std::size_t c = 0; c < CLASSES; ++c) {
                const auto& tiles = free[c];
                if (tiles.empty() || static_cast<int>(tiles.size()) != (_classTiles[c] & onBoard).size()) continue;
                for (int t : tiles) onBoard.erase(t);
                took = true;
            }
        }
        if (_dead.contains(onBoard) || isDead(onBoard)) return false;
        if (++_positions > _attemptEnd) {
            _exhausted = true;
            return false;
        }
        std::vector<std::pair<int, Pair>> ranked;
        for (const auto& tiles : free) {
            for (std::size_t a = 0; a < tiles.size(); ++a)
                for (std::size_t b = a + 1; b < tiles.size(); ++b) {
                    const Pair p{tiles[a], tiles[b]};
                    ranked.emplace_back(weight(onBoard, free, p), p);
                }
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [w, pair] : ranked) {
            MahjongTileSet next = onBoard;
            next.erase(pair.first);
            next.erase(pair.second);
            if (clear(next)) return true;
            if (_exhausted) return false;
        }
        _dead.insert(onBoard);
        return false;
    }

    void freeByClass(const MahjongTileSet& onBoard, ByClass& free) const {
        for (auto& tiles : free) tiles.clear();
        onBoard.forEach([&](int i) {
            if (_graph.isFree(i, onBoard)) free[static_cast<std::size_t>(_graph.tile(i).matchClass)].push_back(i);
        });
    }

    bool stacked(int a, int b) const {
        return _above[static_cast<std::size_t>(a)].contains(b) || _above[static_cast<std::size_t>(b)].contains(a);
    }

    // No clearing order is left: the tiles of some face cannot pair off
    // without a pair of one tile resting on the other, or the faces with two
    // tiles left each wait for another's pair in a circle.
    bool isDead(const MahjongTileSet& onBoard) const {
        std::array<std::array<int, 2>, CLASSES> lastTwo{};
        std::array<bool, CLASSES> isLastTwo{};
        for (std::size_t c = 0; c < CLASSES; ++c) {
            const MahjongTileSet left = _classTiles[c] & onBoard;
            const int n = left.size();
            if (n == 0) continue;
            if (n % 2 != 0) return true;
            if (n > 4) continue;
            std::array<int, 4> t{};
            int k = 0;
            left.forEach([&](int i) { t[static_cast<std::size_t>(k++)] = i; });
            if (n == 2) {
                if (stacked(t[0], t[1])) return true;
                lastTwo[c] = {t[0], t[1]};
                isLastTwo[c] = true;
                continue;
            }
            const bool pairsOff = (!stacked(t[0], t[1]) && !stacked(t[2], t[3])) ||
                                  (!stacked(t[0], t[2]) && !stacked(t[1], t[3])) ||
                                  (!stacked(t[0], t[3]) && !stacked(t[1], t[2]));
            if (!pairsOff) return true;
        }
        // Face c waits for face d when a tile of d's pair rests on c's pair.
        std::array<int, CLASSES> waitsOn{};
        std::array<MahjongTileSet, CLASSES> over{};
        std::vector<std::size_t> pairs;
        for (std::size_t c = 0; c < CLASSES; ++c) {
            if (!isLastTwo[c]) continue;
            pairs.push_back(c);
            over[c] = _above[static_cast<std::size_t>(lastTwo[c][0])];
            over[c] |= _above[static_cast<std::size_t>(lastTwo[c][1])];
        }
        if (pairs.size() < 2) return false;
        std::array<std::vector<std::size_t>, CLASSES> waiters{};
        for (std::size_t c : pairs)
            for (std::size_t d : pairs) {
                if (c == d) continue;
                if (over[c].contains(lastTwo[d][0]) || over[c].contains(lastTwo[d][1])) {
                    ++waitsOn[c];
                    waiters[d].push_back(c);
                }
            }
        // Take off the faces that wait for nothing, then the faces that only
        // waited for those; whatever is left waits in a circle.
        std::vector<std::size_t> ready;
        for (std::size_t c : pairs)
            if (waitsOn[c] == 0) ready.push_back(c);
        std::size_t done = 0;
        while (!ready.empty()) {
            const std::size_t d = ready.back();
            ready.pop_back();
            ++done;
            for (std::size_t c : waiters[d])
                if (--waitsOn[c] == 0) ready.push_back(c);
        }
        return done != pairs.size();
    }

    int weight(const MahjongTileSet& onBoard, const ByClass& free, const Pair& p) {
        MahjongTileSet next = onBoard;
        next.erase(p.first);
        next.erase(p.second);
        MahjongTileSet touched = _holds[static_cast<std::size_t>(p.first)];
        touched |= _holds[static_cast<std::size_t>(p.second)];
        touched &= next;
        int score = 0;
        touched.forEach([&](int t) {
            if (_graph.isFree(t, onBoard) || !_graph.isFree(t, next)) return;
            score += 8;
            if (!free[static_cast<std::size_t>(_graph.tile(t).matchClass)].empty()) score += 4;
        });
        score = score * 4 + _weightOf[static_cast<std::size_t>(p.first)] + _weightOf[static_cast<std::size_t>(p.second)];
        return score * 16 + (_spread == 0 ? 0 : static_cast<int>(_noise() % static_cast<unsigned>(_spread * 16)));
    }

    const MahjongTileGraph& _graph;
    const long _limit;
    std::array<MahjongTileSet, CLASSES> _classTiles{};
    std::vector<MahjongTileSet> _holds;  // the tiles each tile blocks
    std::vector<MahjongTileSet> _above;  // the tiles resting on each, directly or not
    std::vector<int> _weightOf;
    std::mt19937 _noise{18};
    std::unordered_set<MahjongTileSet, MahjongTileSet::Hash> _dead;
    long _positions = 0;
    long _attemptEnd = 0;
    int _spread = 0;  // how far the order of moves may stray from the ranking
    bool _exhausted = false;
};

}  // namespace

mj::MahjongSolverOutcome LevelSolver::solve(const MahjongTileGraph& graph, const MahjongTileSet& onBoard,
                                            long positionLimit) const {
    Search search(graph, positionLimit);
    return search.run(onBoard);
}

}  // namespace levels
