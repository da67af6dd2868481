/*
 * Turns a layout text and a deal into figures on how the layout plays. The layout's own free tiles
 * are counted first, and a layout with fewer than two gets its figures without any deal being
 * played. Otherwise each deal gets a fresh seeded player, whose dealt position goes to the solver
 * and is then played to its end with random matching pairs. One set of running totals collects
 * both results, and a copy is taken at each requested count.
 */
#include "LevelMeasure.h"

#include "LevelSolver.h"

#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/board/MahjongBoardOutcome.h"
#include "mahjong/board/MahjongTileGraph.h"

namespace levels {

namespace {

using mj::MahjongTileGraph;
using mj::MahjongTileSet;

// One dealt game. The board decides outcomes and re-deals, while the graph and the set of
// remaining tiles mirror it for finding pairs, so every change to the board must reach them too.
// The deal, the re-deals and the picks all draw from one generator, so the order of draws is part
// of a reproducible result.
class Player {
public:
    explicit Player(std::uint64_t seed) : _rng(seed) {}

    // The level start of the game's board model: the deal, then re-deals
    // until a move exists.
    void start(const mj::MahjongDealSpec& level) {
        _board.newLevel();
        _board.start(level, source());
        look();
    }

    // Valid only after start(), which builds the graph; before that the pointer is null.
    const MahjongTileGraph& graph() const { return *_graph; }
    const MahjongTileSet& onBoard() const { return _onBoard; }

    enum class Ending { CLEARED, FAILED };

    // Plays to the end the board's outcome announces; counts the re-deals
    // asked for on the way.
    Ending playCasually(long& redeals) {
        for (;;) {
            switch (_board.outcome()) {
            case mj::MahjongBoardOutcome::COMPLETED: return Ending::CLEARED;
            case mj::MahjongBoardOutcome::FAILED: return Ending::FAILED;
            case mj::MahjongBoardOutcome::NO_MORE_MOVES:
                // The no-more-moves popup's yes.
                ++redeals;
                _board.redeal(true, source());
                // The tile graph still holds the faces from before the re-deal, so pairs found in
                // it would no longer match the board.
                look();
                continue;
            // Leaves only the switch and goes on to pick a pair, whereas the re-deal case asks the
            // board for its outcome again.
            case mj::MahjongBoardOutcome::GO_ON: break;
            }
            std::vector<int> tiles;
            _graph->freeTiles(_onBoard).forEach([&](int i) { tiles.push_back(i); });
            // Lists every matching pair, so three free tiles of one class give three entries and
            // that class is picked more often than one with two.
            std::vector<std::pair<int, int>> pairs;
            for (std::size_t a = 0; a < tiles.size(); ++a)
                for (std::size_t b = a + 1; b < tiles.size(); ++b)
                    if (_graph->tile(tiles[a]).matchClass == _graph->tile(tiles[b]).matchClass)
                        pairs.emplace_back(tiles[a], tiles[b]);
            if (pairs.empty()) throw std::logic_error("The board sees a move the tile graph does not");
            const auto pick = static_cast<std::size_t>(uniform() * static_cast<double>(pairs.size()));
            // With 3 pairs, a draw of 0.5 gives 1.5 and so index 1. The cap covers a draw that
            // rounds up to 1.0, which would index past the end.
            const auto [a, b] = pairs[std::min(pick, pairs.size() - 1)];
            _board.removePair(_graph->tile(a).id.text(), _graph->tile(b).id.text());
            // The graph keeps all dealt tiles, so indices stay stable between re-deals; only this
            // set shrinks.
            _onBoard.erase(a);
            _onBoard.erase(b);
        }
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(_rng); }
    fw::ArrayUtility::UniformRandom source() {
        return [this] { return uniform(); };
    }
    // The board as dealt: a re-deal gives every footprint a new tile.
    void look() {
        _graph = std::make_unique<MahjongTileGraph>(_board.layoutDetail());
        _onBoard = _graph->all();
    }

    std::mt19937_64 _rng;
    mj::MahjongBoard _board;
    std::unique_ptr<MahjongTileGraph> _graph;
    MahjongTileSet _onBoard;
};

mj::MahjongDealSpec levelOf(const std::string& layoutText, const LevelDeal& deal) {
    return {layoutText, deal.total, deal.numberOfTiles, deal.numberOfPairs};
}

}  // namespace

LevelDeal LevelDeal::parse(const std::string& text) {
    std::istringstream in(text);
    LevelDeal deal;
    std::string second;
    // "144 36 4" gives total 144, 36 and 4, while "144 pairs" leaves both optional fields empty.
    if (!(in >> deal.total >> second)) throw std::invalid_argument("Not a deal: " + text);
    if (second != "pairs") {
        int copies = 0;
        if (!(in >> copies)) throw std::invalid_argument("Not a deal: " + text);
        deal.numberOfTiles = std::stoi(second);
        deal.numberOfPairs = copies;
    }
    return deal;
}

LevelFigures measureLevel(const std::string& layoutText, const LevelDeal& deal, const MeasureOptions& options) {
    // One count yields exactly one entry, even for zero deals, so front() is valid.
    return measureLevelPrefixes(layoutText, deal, options, {options.deals}).front();
}

std::vector<LevelFigures> measureLevelPrefixes(const std::string& layoutText, const LevelDeal& deal,
                                               const MeasureOptions& options, const std::vector<int>& counts) {
    const auto layout = mj::MahjongLayoutDetail::parse(layoutText);
    std::vector<LevelFigures> out;
    LevelFigures figures;
    {
        // Faces play no part in freedom: any placement gives the layout's free tiles.
        const MahjongTileGraph graph(MahjongTileGraph::place(layout, std::vector<int>(
                                                                         static_cast<std::size_t>(deal.total), 1)));
        figures.tiles = graph.size();
        figures.freeAtStart = graph.freeTiles(graph.all()).size();
    }
    // Relies on the counts being ascending: the last one sets how many deals are made.
    const int last = counts.empty() ? 0 : counts.back();
    if (figures.freeAtStart < 2) {
        // The level start would re-deal for ever; no deal of it can be played.
        for (int n : counts) {
            // No deal cleared and every casual game failed makes the failed share 1 for a positive
            // count.
            figures.deals = figures.casualFailed = n;
            out.push_back(figures);
        }
        return out;
    }
    const LevelSolver solver;
    const mj::MahjongDealSpec level = levelOf(layoutText, deal);
    auto next = counts.begin();
    for (int k = 0; k < last; ++k) {
        // Unsigned arithmetic wraps, which is well defined. The layout has no part in the seed.
        Player player(options.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(k));
        player.start(level);
        // The solver has to see the position before playCasually(), which takes tiles off the same
        // set.
        const auto outcome = solver.solve(player.graph(), player.onBoard(), options.positionLimit);
        if (outcome == mj::MahjongSolverOutcome::CLEARED) ++figures.cleared;
        if (outcome == mj::MahjongSolverOutcome::UNKNOWN) ++figures.unknown;
        if (player.playCasually(figures.casualRedeals) == Player::Ending::CLEARED) {
            ++figures.casualCleared;
        } else {
            ++figures.casualFailed;
        }
        figures.deals = k + 1;
        // A loop rather than a test, so that repeated counts each get an entry: 50, 50, 200 adds
        // two after deal 50.
        for (; next != counts.end() && *next == k + 1; ++next) out.push_back(figures);
        // Unknown deals count as not cleared here. With a limit of 50, 60 deals of which 9 are
        // cleared leave 51 and stop the measure.
        if (options.maxNotCleared >= 0 && figures.deals - figures.cleared > options.maxNotCleared) break;
    }
    // After an early stop, the remaining counts get the totals so far, keeping one entry per
    // count.
    for (; next != counts.end(); ++next) out.push_back(figures);
    return out;
}

}  // namespace levels
