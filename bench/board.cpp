// The board model (MahjongBoard, the code the game runs) on 256-tile
// layouts: what runs on every tap (a pair removed, retests, the move test)
// and on every deal, which repeats until a move exists.
//   build/bin/bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/helper/MahjongRedeal.h"

namespace {

using mj::MahjongLayoutDetail;

struct Block {
    int layer, firstRow, firstColumn, tileRows, tileColumns;
};

std::string layoutText(int layers, int rows, int columns, std::initializer_list<Block> blocks) {
    std::vector<MahjongLayoutDetail::Layer> shape(
        static_cast<std::size_t>(layers),
        MahjongLayoutDetail::Layer(static_cast<std::size_t>(rows),
                                   MahjongLayoutDetail::Row(static_cast<std::size_t>(columns),
                                                            std::string(MahjongLayoutDetail::EMPTY))));
    MahjongLayoutDetail grid(std::move(shape));
    for (const Block& b : blocks) {
        for (int i = 0; i < b.tileRows; ++i)
            for (int j = 0; j < b.tileColumns; ++j)
                grid.writeFootprintCodes(b.layer, b.firstRow + 2 * i, b.firstColumn + 2 * j);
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

// Five layers over a 16 x 24 cell grid, each shifted by half a tile against
// the one beneath: 96 + 70 + 48 + 30 + 12 = 256 tiles.
mj::MahjongLevel level256() {
    return mj::MahjongLevel(layoutText(5, 16, 24, {{0, 0, 0, 8, 12}, {1, 1, 1, 7, 10}, {2, 2, 4, 6, 8},
                                                   {3, 3, 7, 5, 6}, {4, 5, 10, 3, 4}}),
                            256);
}

// Two rows of 128 tiles side by side: only the four ends are free, so most
// deals show no move and a level start re-deals many times.
mj::MahjongLevel fourFree256() { return mj::MahjongLevel(layoutText(1, 4, 256, {{0, 0, 0, 2, 128}}), 256); }

// A seeded source that counts its draws: every deal draws once per tile.
struct CountingRandom {
    std::shared_ptr<std::mt19937> engine = std::make_shared<std::mt19937>(42);
    std::shared_ptr<long> draws = std::make_shared<long>(0);
    fw::ArrayUtility::UniformRandom source() const {
        return [engine = engine, draws = draws] {
            ++*draws;
            return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
        };
    }
};

mj::MahjongBoard started(const mj::MahjongLevel& level) {
    mj::MahjongBoard board;
    board.start(level, CountingRandom().source());
    return board;
}

void BM_BuildBoard(benchmark::State& state) {
    const mj::MahjongLevel level = level256();
    const auto random = CountingRandom().source();
    const mj::MahjongBoardHelper helper;
    mj::MahjongBoard board;
    for (auto _ : state) {
        board.build(MahjongLayoutDetail::parse(level.levelDetail),
                    helper.shuffleTiles(256, std::nullopt, std::nullopt, random));
        benchmark::DoNotOptimize(board.enabledTiles().data());
    }
}
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMicrosecond);

// The level start of the model: parse, deal, place, re-deal until a move.
// The counter says how many deals a start took on average.
void BM_StartLevel(benchmark::State& state, const mj::MahjongLevel& level) {
    CountingRandom random;
    const auto source = random.source();
    mj::MahjongBoard board;
    for (auto _ : state) {
        board.start(level, source);
        benchmark::DoNotOptimize(board.enabledTiles().data());
    }
    state.counters["deals"] = benchmark::Counter(static_cast<double>(*random.draws) / 256, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StartLevel, layers, level256())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StartLevel, fourFree, fourFree256())->Unit(benchmark::kMicrosecond);

void BM_RetestNeighbours(benchmark::State& state) {
    const mj::MahjongBoard board = started(level256());
    // The shipped rules over copies of the board's grid, records and list;
    // a layer-2 tile in the middle leaves: tiles on its left, its right and beneath.
    MahjongLayoutDetail grid = board.layoutDetail();
    mj::MahjongBoardTiles tiles = board.tiles();
    mj::MahjongEnabledTiles enabled = board.enabledTiles();
    const mj::MahjongBoardHelper helper;
    const int l = 2, r = 6, c = 10;
    grid.writeFootprint(l, r, c, MahjongLayoutDetail::EMPTY);
    for (auto _ : state) {
        helper.retestNeighbours(grid, tiles, enabled, l, r, c);
        benchmark::DoNotOptimize(enabled.data());
    }
}
BENCHMARK(BM_RetestNeighbours)->Unit(benchmark::kNanosecond);

// Two taps removing the hint pair, then undo putting it back.
void BM_RemovePairAndUndo(benchmark::State& state) {
    mj::MahjongBoard board = started(level256());
    const mj::MahjongBoardHelper helper;
    const mj::MahjongPossibleMove move = helper.nextPossibleMove(board.enabledTiles());
    for (auto _ : state) {
        board.select(move.tile1.text());
        benchmark::DoNotOptimize(board.select(move.tile2.text()));
        benchmark::DoNotOptimize(board.undo());
    }
}
BENCHMARK(BM_RemovePairAndUndo)->Unit(benchmark::kMicrosecond);

void BM_IsNextMovePossible(benchmark::State& state) {
    const mj::MahjongBoard board = started(level256());
    // Every tile of the board, as if all 256 were free.
    const auto all = mj::MahjongRedeal::getRemainingTiles(board.layoutDetail());
    const mj::MahjongBoardHelper helper;
    for (auto _ : state) benchmark::DoNotOptimize(helper.isNextMovePossible(all));
}
BENCHMARK(BM_IsNextMovePossible)->Unit(benchmark::kNanosecond);

void BM_NextPossibleMove(benchmark::State& state) {
    const mj::MahjongBoard board = started(level256());
    const auto all = mj::MahjongRedeal::getRemainingTiles(board.layoutDetail());
    const mj::MahjongBoardHelper helper;
    for (auto _ : state) benchmark::DoNotOptimize(helper.nextPossibleMove(all));
}
BENCHMARK(BM_NextPossibleMove)->Unit(benchmark::kNanosecond);

// The model's re-deal, repeated until a move shows (on this layout nearly
// always the first).
void BM_Redeal(benchmark::State& state) {
    mj::MahjongBoard board = started(level256());
    CountingRandom random;
    const auto source = random.source();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.redeal(false, source));
    }
    state.counters["deals"] = benchmark::Counter(static_cast<double>(*random.draws) / 256, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Redeal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
