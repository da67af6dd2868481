// The board rules on a 256-tile layout: what runs on every tap (retest,
// move test) and on every re-deal, which repeats until a move exists.
//   build/bin/bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "mahjong/controller/helper/MahjongBoardHelper.h"
#include "mahjong/controller/helper/MahjongRedeal.h"

namespace {

using mj::MahjongLayoutDetail;

// Five layers over a 16 x 24 cell grid, each shifted by half a tile against
// the one beneath: 96 + 70 + 48 + 30 + 12 = 256 tiles.
std::string layout256() {
    struct Block {
        int firstRow, firstColumn, tileRows, tileColumns;
    };
    const Block blocks[] = {{0, 0, 8, 12}, {1, 1, 7, 10}, {2, 4, 6, 8}, {3, 7, 5, 6}, {5, 10, 3, 4}};
    std::vector<MahjongLayoutDetail::Layer> layers(
        5, MahjongLayoutDetail::Layer(16, MahjongLayoutDetail::Row(24, std::string(MahjongLayoutDetail::EMPTY))));
    MahjongLayoutDetail grid(std::move(layers));
    for (int l = 0; l < 5; ++l) {
        const Block& b = blocks[l];
        for (int i = 0; i < b.tileRows; ++i)
            for (int j = 0; j < b.tileColumns; ++j) grid.writeFootprintCodes(l, b.firstRow + 2 * i, b.firstColumn + 2 * j);
    }
    std::string text;
    for (int l = 0; l < grid.layerCount(); ++l) {
        if (l) text += '|';
        for (int r = 0; r < grid.rowCount(l); ++r) {
            if (r) text += ';';
            for (int c = 0; c < grid.columnCount(l, r); ++c) {
                if (c) text += ',';
                text += grid.read(l, r, c);
            }
        }
    }
    return text;
}

class FlagStore : public mj::MahjongTileStore {
public:
    bool isTileEnabled(std::string_view id) const override { return _flags.find(id)->second; }
    void setTileEnabled(std::string_view id, bool enabled) override { _flags.find(id)->second = enabled; }
    void add(const std::string& id) { _flags.emplace(id, false); }
    void clear() { _flags.clear(); }

private:
    std::map<std::string, bool, std::less<>> _flags;
};

// What the board controller does to the grid, the store and the enabled
// list, without the views.
struct Board {
    mj::MahjongBoardHelper helper;
    MahjongLayoutDetail grid;
    FlagStore tiles;
    mj::MahjongEnabledTiles enabled;

    void place(int face, int l, int r, int c) {
        mj::MahjongTileId id(face, l, r, c);
        tiles.add(id.text());
        grid.writeFootprint(l, r, c, id.text());
        if (helper.isFree(grid, l, r, c)) {
            tiles.setTileEnabled(id.text(), true);
            enabled.push_back(std::move(id));
        }
    }

    void build(const std::string& layout, const fw::ArrayUtility::UniformRandom& random) {
        grid = MahjongLayoutDetail::parse(layout);
        const auto faces = helper.shuffleTiles(256, std::nullopt, std::nullopt, random);
        tiles.clear();
        enabled.clear();
        std::size_t next = 0;
        grid.forEachCell([&](int l, int r, int c) {
            if (grid.read(l, r, c) == MahjongLayoutDetail::ANCHOR) place(faces[next++], l, r, c);
        });
    }

    void redeal(const fw::ArrayUtility::UniformRandom& random) {
        auto grids = mj::MahjongRedeal::redeal(grid, random);
        tiles.clear();
        enabled.clear();
        grid = std::move(grids.codeGrid);
        grids.idGrid.forEachCell([&](int l, int r, int c) {
            if (grid.read(l, r, c) == MahjongLayoutDetail::ANCHOR)
                place(mj::MahjongRedeal::faceAt(grids.idGrid, l, r, c), l, r, c);
        });
    }
};

fw::ArrayUtility::UniformRandom seeded() {
    auto engine = std::make_shared<std::mt19937>(42);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void BM_BuildBoard(benchmark::State& state) {
    const std::string layout = layout256();
    const auto random = seeded();
    Board board;
    for (auto _ : state) {
        board.build(layout, random);
        benchmark::DoNotOptimize(board.enabled.data());
    }
}
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMicrosecond);

void BM_RetestNeighbours(benchmark::State& state) {
    Board board;
    board.build(layout256(), seeded());
    // A layer-2 tile in the middle: tiles on its left, its right and beneath.
    const int l = 2, r = 6, c = 10;
    board.grid.writeFootprint(l, r, c, MahjongLayoutDetail::EMPTY);
    for (auto _ : state) {
        board.helper.retestNeighbours(board.grid, board.tiles, board.enabled, l, r, c);
        benchmark::DoNotOptimize(board.enabled.data());
    }
}
BENCHMARK(BM_RetestNeighbours)->Unit(benchmark::kNanosecond);

void BM_IsNextMovePossible(benchmark::State& state) {
    Board board;
    board.build(layout256(), seeded());
    // Every tile of the board, as if all 256 were free.
    const auto all = mj::MahjongRedeal::getRemainingTiles(board.grid);
    for (auto _ : state) benchmark::DoNotOptimize(board.helper.isNextMovePossible(all));
}
BENCHMARK(BM_IsNextMovePossible)->Unit(benchmark::kNanosecond);

void BM_NextPossibleMove(benchmark::State& state) {
    Board board;
    board.build(layout256(), seeded());
    const auto all = mj::MahjongRedeal::getRemainingTiles(board.grid);
    for (auto _ : state) benchmark::DoNotOptimize(board.helper.nextPossibleMove(all));
}
BENCHMARK(BM_NextPossibleMove)->Unit(benchmark::kNanosecond);

void BM_Redeal(benchmark::State& state) {
    Board board;
    const auto random = seeded();
    board.build(layout256(), random);
    for (auto _ : state) {
        board.redeal(random);
        benchmark::DoNotOptimize(board.enabled.data());
    }
}
BENCHMARK(BM_Redeal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
