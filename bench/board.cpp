// The board model (MahjongBoard, the code the game runs) on 256-tile
// layouts: what runs on every tap (a pair removed, retests, the move test)
// and on every deal, which repeats until a move exists; and the deals of the
// winnable-deals setting on 144- and 256-tile layouts.
//   build/bin/bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/board/MahjongRedeal.h"
#include "mahjong/board/MahjongWinnableDealPolicy.h"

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
mj::MahjongDealSpec level256() {
    return mj::MahjongDealSpec(layoutText(5, 16, 24, {{0, 0, 0, 8, 12}, {1, 1, 1, 7, 10}, {2, 2, 4, 6, 8},
                                                   {3, 3, 7, 5, 6}, {4, 5, 10, 3, 4}}),
                            256);
}

// Two rows of 128 tiles side by side: only the four ends are free, so most
// deals show no move and a level start re-deals many times.
mj::MahjongDealSpec fourFree256() { return mj::MahjongDealSpec(layoutText(1, 4, 256, {{0, 0, 0, 2, 128}}), 256); }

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

mj::MahjongBoard started(const mj::MahjongDealSpec& level) {
    mj::MahjongBoard board;
    board.start(level, CountingRandom().source());
    return board;
}

void BM_BuildBoard(benchmark::State& state) {
    const mj::MahjongDealSpec level = level256();
    const auto random = CountingRandom().source();
    const mj::MahjongBoardHelper helper;
    mj::MahjongBoard board;
    for (auto _ : state) {
        board.build(MahjongLayoutDetail::parse(level.layout),
                    helper.shuffleTiles(256, std::nullopt, std::nullopt, random));
        benchmark::DoNotOptimize(board.enabledTiles().data());
    }
}
BENCHMARK(BM_BuildBoard)->Unit(benchmark::kMicrosecond);

// The level start of the model: parse, deal, place, re-deal until a move.
// The counter says how many deals a start took on average.
void BM_StartLevel(benchmark::State& state, const mj::MahjongDealSpec& level) {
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

// The winnable-deals setting: a level start, and a player's re-deal of the
// full board just started, with the setting off (argument 0) and on (1). The
// levels are the catalogue's layouts of 144 or of 256 tiles, taken in turn,
// and two flat shapes of the kind that deals well: wide layers stacked square
// on each other, many rows with free ends. The counters say how many deals a
// run took on average and how many of the boards that stood the solver
// proves clearable within the policy's position limit.

// The catalogue as assets/levels holds it (tools/levels/README.md): a
// layout a line, and beside it "<total> <faces> <copies>" or "<total> pairs".
std::vector<mj::MahjongDealSpec> catalogueLayouts(int tiles) {
    std::ifstream layouts(MAHJONG_SOURCE_DIR "/assets/levels/layouts.txt");
    std::ifstream deals(MAHJONG_SOURCE_DIR "/assets/levels/deals.txt");
    if (!layouts || !deals) throw std::runtime_error("bench_board: no level catalogue under " MAHJONG_SOURCE_DIR);
    std::vector<mj::MahjongDealSpec> out;
    std::string layout, deal;
    while (std::getline(layouts, layout) && std::getline(deals, deal)) {
        std::istringstream in(deal);
        int total = 0, copies = 0;
        std::string faces;
        in >> total >> faces;
        if (total != tiles) continue;
        if (faces == "pairs") {
            out.emplace_back(layout, total);
        } else {
            in >> copies;
            out.emplace_back(layout, total, std::stoi(faces), copies);
        }
    }
    return out;
}

// 96 + 36 + 12 tiles, 36 faces four times each.
std::vector<mj::MahjongDealSpec> flat144() {
    return {mj::MahjongDealSpec(layoutText(3, 16, 24, {{0, 0, 0, 8, 12}, {1, 2, 6, 6, 6}, {2, 4, 9, 4, 3}}), 144, 36, 4)};
}

// 160 + 72 + 24 tiles, 32 faces eight times each.
std::vector<mj::MahjongDealSpec> flat256() {
    return {mj::MahjongDealSpec(layoutText(3, 16, 40, {{0, 0, 0, 8, 20}, {1, 2, 8, 6, 12}, {2, 4, 14, 4, 6}}), 256, 32, 8)};
}

struct WinnableDeals {
    std::vector<mj::MahjongDealSpec> levels;
    mj::MahjongBoard board;
    CountingRandom random;
    fw::ArrayUtility::UniformRandom source = random.source();
    std::size_t next = 0;
    long proven = 0;
    long drawsOutsideTheRuns = 0;

    WinnableDeals(std::vector<mj::MahjongDealSpec> layouts, bool on) : levels(std::move(layouts)) {
        board.setDealPolicy(std::make_unique<mj::MahjongWinnableDealPolicy>(
            [on] { return on; }, [] { return std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch()).count(); }));
    }
    mj::MahjongBoardChange start() {
        board.newLevel();
        return board.start(levels[next++ % levels.size()], source);
    }
    void count(benchmark::State& state) {
        state.PauseTiming();
        const auto outcome =
            mj::MahjongSolver().solve(board.layoutDetail(), mj::MahjongWinnableDealPolicy::POSITION_LIMIT).outcome;
        proven += outcome == mj::MahjongSolverOutcome::CLEARED;
        state.ResumeTiming();
    }
    void report(benchmark::State& state) const {
        const double tiles = levels.front().totalNumberOfTiles;
        const double draws = static_cast<double>(*random.draws - drawsOutsideTheRuns);
        state.counters["deals"] = benchmark::Counter(draws / tiles, benchmark::Counter::kAvgIterations);
        state.counters["proven"] = benchmark::Counter(static_cast<double>(proven), benchmark::Counter::kAvgIterations);
    }
};

constexpr benchmark::TimeUnit MS = benchmark::kMillisecond;

void BM_WinnableLevelStart(benchmark::State& state, const std::vector<mj::MahjongDealSpec>& levels) {
    WinnableDeals w(levels, state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.start());
        w.count(state);
    }
    w.report(state);
}

void BM_WinnableRedeal(benchmark::State& state, const std::vector<mj::MahjongDealSpec>& levels) {
    WinnableDeals w(levels, state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        const long before = *w.random.draws;
        w.start();
        w.drawsOutsideTheRuns += *w.random.draws - before;
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.board.redeal(true, w.source));
        w.count(state);
    }
    w.report(state);
}

BENCHMARK_CAPTURE(BM_WinnableLevelStart, catalogue144, catalogueLayouts(144))->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableLevelStart, catalogue256, catalogueLayouts(256))->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableLevelStart, flat144, flat144())->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableLevelStart, flat256, flat256())->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableRedeal, catalogue144, catalogueLayouts(144))->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableRedeal, catalogue256, catalogueLayouts(256))->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableRedeal, flat144, flat144())->Arg(0)->Arg(1)->Unit(MS);
BENCHMARK_CAPTURE(BM_WinnableRedeal, flat256, flat256())->Arg(0)->Arg(1)->Unit(MS);

}  // namespace

BENCHMARK_MAIN();
