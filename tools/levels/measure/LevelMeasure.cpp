#include "LevelMeasure.h"

#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "mahjong/controller/helper/MahjongBoardHelper.h"
#include "mahjong/controller/helper/MahjongRedeal.h"
#include "mahjong/controller/helper/MahjongSolver.h"
#include "mahjong/controller/helper/MahjongTileGraph.h"

namespace levels {

namespace {

using mj::MahjongTileGraph;
using mj::MahjongTileSet;

// A board between moves: the graph of its tiles (rebuilt by a re-deal, which
// moves the faces) and the tiles still on it.
struct Board {
    MahjongTileGraph graph;
    MahjongTileSet onBoard;

    explicit Board(const mj::MahjongLayoutDetail& grid) : graph(grid), onBoard(graph.all()) {}

    mj::MahjongEnabledTiles enabled() const {
        mj::MahjongEnabledTiles out;
        graph.freeTiles(onBoard).forEach([&](int i) { out.push_back(graph.tile(i).id); });
        return out;
    }
};

class Player {
public:
    explicit Player(std::uint64_t seed) : _rng(seed) {}

    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(_rng); }
    fw::ArrayUtility::UniformRandom source() {
        return [this] { return uniform(); };
    }

    // The board controller's re-deal without a user action: over the same
    // footprints, repeated while more than one tile is free and no move shows.
    void redeal(Board& board) {
        const auto random = source();
        do {
            const auto grids = mj::MahjongRedeal::redeal(board.graph.grid(board.onBoard), random);
            // Each footprint gets a new tile with the face of the id dealt to it.
            std::vector<int> faces;
            grids.codeGrid.forEachCell([&](int l, int r, int c) {
                if (grids.codeGrid.read(l, r, c) == mj::MahjongLayoutDetail::ANCHOR) {
                    faces.push_back(mj::MahjongRedeal::faceAt(grids.idGrid, l, r, c));
                }
            });
            board = Board(MahjongTileGraph::place(grids.codeGrid, faces));
        } while (board.enabled().size() > 1 && !_helper.isNextMovePossible(board.enabled()));
    }

    // The level start: the deal, then re-deals until a move exists.
    Board start(const mj::MahjongLayoutDetail& layout, const LevelDeal& deal) {
        const auto faces = _helper.shuffleTiles(deal.total, deal.numberOfTiles, deal.numberOfPairs, source());
        Board board(MahjongTileGraph::place(layout, faces));
        while (!_helper.isNextMovePossible(board.enabled())) redeal(board);
        return board;
    }

    enum class Ending { CLEARED, FAILED };

    // Plays to the end; counts the re-deals asked for on the way.
    Ending playCasually(Board board, long& redeals) {
        for (;;) {
            if (board.onBoard.empty()) return Ending::CLEARED;
            const MahjongTileSet free = board.graph.freeTiles(board.onBoard);
            std::vector<int> tiles;
            free.forEach([&](int i) { tiles.push_back(i); });
            std::vector<std::pair<int, int>> pairs;
            for (std::size_t a = 0; a < tiles.size(); ++a)
                for (std::size_t b = a + 1; b < tiles.size(); ++b)
                    if (board.graph.tile(tiles[a]).matchClass == board.graph.tile(tiles[b]).matchClass)
                        pairs.emplace_back(tiles[a], tiles[b]);
            if (pairs.empty()) {
                if (tiles.size() < 2) return Ending::FAILED;
                ++redeals;
                redeal(board);
                continue;
            }
            const auto pick = static_cast<std::size_t>(uniform() * static_cast<double>(pairs.size()));
            const auto [a, b] = pairs[std::min(pick, pairs.size() - 1)];
            board.onBoard.erase(a);
            board.onBoard.erase(b);
        }
    }

private:
    std::mt19937_64 _rng;
    const mj::MahjongBoardHelper _helper{};
};

}  // namespace

LevelDeal LevelDeal::parse(const std::string& text) {
    std::istringstream in(text);
    LevelDeal deal;
    std::string second;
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
    const auto layout = mj::MahjongLayoutDetail::parse(layoutText);
    LevelFigures figures;
    figures.deals = options.deals;
    {
        // Faces play no part in freedom: any placement gives the layout's free tiles.
        const MahjongTileGraph graph(MahjongTileGraph::place(layout, std::vector<int>(
                                                                         static_cast<std::size_t>(deal.total), 1)));
        figures.tiles = graph.size();
        figures.freeAtStart = graph.freeTiles(graph.all()).size();
    }
    if (figures.freeAtStart < 2) {
        // The level start would re-deal for ever; no deal of it can be played.
        figures.casualFailed = options.deals;
        return figures;
    }
    const mj::MahjongSolver solver;
    for (int k = 0; k < options.deals; ++k) {
        Player player(options.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(k));
        const Board board = player.start(layout, deal);
        const auto solution = solver.solve(board.graph, board.onBoard, options.positionLimit);
        if (solution.outcome == mj::MahjongSolverOutcome::CLEARED) ++figures.cleared;
        if (solution.outcome == mj::MahjongSolverOutcome::UNKNOWN) ++figures.unknown;
        if (player.playCasually(board, figures.casualRedeals) == Player::Ending::CLEARED) {
            ++figures.casualCleared;
        } else {
            ++figures.casualFailed;
        }
    }
    return figures;
}

}  // namespace levels
