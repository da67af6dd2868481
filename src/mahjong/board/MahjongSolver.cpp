#include "mahjong/board/MahjongSolver.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mahjong/board/MahjongBoardHelper.h"

namespace mj {

namespace {

constexpr std::size_t CLASSES = MahjongBoardHelper::FACE_COUNT + 1;

class Search {
public:
    Search(const MahjongTileGraph& graph, long limit, const MahjongSolverTuning& tuning)
        : _graph(graph), _limit(limit), _tuning(tuning) {
        const int n = graph.size();
        _holds.assign(static_cast<std::size_t>(n), {});
        _above.assign(static_cast<std::size_t>(n), {});
        _weightOf.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            const auto& t = graph.tile(i);
            _classTiles[static_cast<std::size_t>(t.matchClass)].insert(i);
            for (const MahjongTileSet* blockers : {&t.left, &t.right, &t.top}) {
                blockers->forEach([&](int j) { _holds[static_cast<std::size_t>(j)].insert(i); });
            }
        }
        // Everything resting on a tile, directly or through others: the
        // upper layers first, so each tile's top tiles are complete already.
        std::vector<int> byLayer(static_cast<std::size_t>(n));
        std::iota(byLayer.begin(), byLayer.end(), 0);
        std::stable_sort(byLayer.begin(), byLayer.end(),
                         [&](int a, int b) { return graph.tile(a).id.layer() > graph.tile(b).id.layer(); });
        for (int i : byLayer) {
            MahjongTileSet above = graph.tile(i).top;
            graph.tile(i).top.forEach([&](int j) { above |= _above[static_cast<std::size_t>(j)]; });
            _above[static_cast<std::size_t>(i)] = above;
        }
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            _weightOf[k] = graph.tile(i).id.layer() + (_tuning.ranksByTilesHeld ? _holds[k].size() : 0);
        }
    }

    MahjongSolverOutcome run(const MahjongTileSet& onBoard) {
        for (const MahjongTileSet& tiles : _classTiles) {
            if ((tiles & onBoard).size() % 2 != 0) return MahjongSolverOutcome::NOT_CLEARABLE;
        }
        if (_tuning.provesStackedFacesDead && isDead(onBoard)) return MahjongSolverOutcome::NOT_CLEARABLE;
        // A search that goes wrong near the top can spend any budget under
        // that one mistake, so it starts over with a doubled budget and more
        // freedom in its order of moves; the dead ends it proved stay proven.
        long attempt = std::min<long>(_limit, _tuning.firstBudget);
        for (_spread = 0;; _spread = std::min(_spread * 2 + 8, 64)) {
            _exhausted = false;
            _attemptEnd = std::min(_limit, _positions + attempt);
            if (clear(onBoard)) return MahjongSolverOutcome::CLEARED;
            if (!_exhausted) return MahjongSolverOutcome::NOT_CLEARABLE;
            if (_positions >= _limit) return MahjongSolverOutcome::UNKNOWN;
            attempt *= 2;
        }
    }

    std::vector<MahjongPossibleMove> moves() const {
        std::vector<MahjongPossibleMove> out;
        out.reserve(_path.size());
        for (auto [a, b] : _path) out.push_back({_graph.tile(a).id, _graph.tile(b).id});
        return out;
    }
    long positions() const { return _positions; }

private:
    using Pair = std::pair<int, int>;
    using ByClass = std::array<std::vector<int>, CLASSES>;

    bool clear(MahjongTileSet onBoard) {
        const std::size_t mark = _path.size();
        ByClass free;
        // When every tile left of a class is free, taking them all off now
        // costs nothing: nothing else can pair with them and removals only
        // ever free tiles, so any clearing order still works after them.
        for (bool took = true; took;) {
            if (onBoard.empty()) return true;
            took = false;
            freeByClass(onBoard, free);
            for (std::size_t c = 0; c < CLASSES; ++c) {
                const auto& tiles = free[c];
                if (tiles.empty() || static_cast<int>(tiles.size()) != (_classTiles[c] & onBoard).size()) continue;
                for (std::size_t k = 0; k + 1 < tiles.size(); k += 2) take(onBoard, tiles[k], tiles[k + 1]);
                took = true;
            }
        }
        if (_dead.contains(onBoard) || isDead(onBoard)) return backtrack(mark);
        if (++_positions > _attemptEnd) {
            _exhausted = true;
            return backtrack(mark);
        }

        // Pairs that free the most tiles first, and among those the ones
        // whose freed tiles match a free tile.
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
            const auto [a, b] = pair;
            MahjongTileSet next = onBoard;
            take(next, a, b);
            if (clear(next)) return true;
            _path.pop_back();
            if (_exhausted) return backtrack(mark);
        }
        _dead.insert(onBoard);
        return backtrack(mark);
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

    // The last two tiles of a class with one resting on the other can never
    // both be free. Tuned for it, also: the four tiles left of a class that
    // cannot pair off without a pair of one tile resting on the other, and
    // the classes with two tiles left each waiting for another's pair in a
    // circle.
    bool isDead(const MahjongTileSet& onBoard) const {
        std::array<std::array<int, 2>, CLASSES> lastTwo{};
        std::vector<std::size_t> pairs;
        for (std::size_t c = 0; c < CLASSES; ++c) {
            const MahjongTileSet left = _classTiles[c] & onBoard;
            const int n = left.size();
            if (n != 2 && (n != 4 || !_tuning.provesStackedFacesDead)) continue;
            std::array<int, 4> t{};
            int k = 0;
            left.forEach([&](int i) { t[static_cast<std::size_t>(k++)] = i; });
            if (n == 2) {
                if (stacked(t[0], t[1])) return true;
                lastTwo[c] = {t[0], t[1]};
                pairs.push_back(c);
                continue;
            }
            const bool pairsOff = (!stacked(t[0], t[1]) && !stacked(t[2], t[3])) ||
                                  (!stacked(t[0], t[2]) && !stacked(t[1], t[3])) ||
                                  (!stacked(t[0], t[3]) && !stacked(t[1], t[2]));
            if (!pairsOff) return true;
        }
        if (!_tuning.provesStackedFacesDead || pairs.size() < 2) return false;
        // Class c waits for class d when a tile of d's pair rests on c's pair.
        std::array<MahjongTileSet, CLASSES> over{};
        for (std::size_t c : pairs) {
            over[c] = _above[static_cast<std::size_t>(lastTwo[c][0])];
            over[c] |= _above[static_cast<std::size_t>(lastTwo[c][1])];
        }
        std::array<int, CLASSES> waitsOn{};
        std::array<std::vector<std::size_t>, CLASSES> waiters{};
        for (std::size_t c : pairs)
            for (std::size_t d : pairs) {
                if (c == d) continue;
                if (over[c].contains(lastTwo[d][0]) || over[c].contains(lastTwo[d][1])) {
                    ++waitsOn[c];
                    waiters[d].push_back(c);
                }
            }
        // Take off the classes that wait for nothing, then the ones that only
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

    void take(MahjongTileSet& onBoard, int a, int b) {
        onBoard.erase(a);
        onBoard.erase(b);
        _path.emplace_back(a, b);
    }

    bool backtrack(std::size_t mark) {
        _path.resize(mark);
        return false;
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
    const MahjongSolverTuning _tuning;
    std::array<MahjongTileSet, CLASSES> _classTiles{};
    std::vector<MahjongTileSet> _holds;  // the tiles each tile blocks
    std::vector<int> _weightOf;          // a tile's worth taking early
    std::mt19937 _noise{18};
    std::vector<MahjongTileSet> _above;
    std::unordered_set<MahjongTileSet, MahjongTileSet::Hash> _dead;
    std::vector<Pair> _path;
    long _positions = 0;
    long _attemptEnd = 0;
    int _spread = 0;  // how far the order of moves may stray from the ranking
    bool _exhausted = false;
};

}  // namespace

MahjongSolution MahjongSolver::solve(const MahjongTileGraph& graph, const MahjongTileSet& onBoard,
                                     long positionLimit) const {
    Search search(graph, positionLimit, _tuning);
    MahjongSolution solution;
    solution.outcome = search.run(onBoard);
    if (solution.outcome == MahjongSolverOutcome::CLEARED) solution.moves = search.moves();
    solution.positions = search.positions();
    return solution;
}

MahjongSolution MahjongSolver::solve(const MahjongLayoutDetail& board, long positionLimit) const {
    const MahjongTileGraph graph(board);
    return solve(graph, graph.all(), positionLimit);
}

}  // namespace mj
