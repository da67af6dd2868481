// What keeping the level in progress costs, on the catalogue's largest level
// part played, with the store holding records and statistics as a player's
// does: the work of the clock tick after a move (the board captured and
// compared with the last write, then its store form written through the
// whole store: JSON, fsync, rename), in parts, and the check of a saved
// level when the game starts. The tap itself does nothing for it
// (bench_game's tap figures hold with keeping on).
//   build/bin/bench_savedlevel --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "platform/files/DataDirectory.h"
#include "LargestLevel.h"

namespace {

struct Kept {
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    const int level = largestLevel();
    mj::MahjongBoard board;
    mj::MahjongBoardHelper helper;

    Kept() {
        platform::DataDirectory::set(std::filesystem::temp_directory_path() / "mahjong-bench-savedlevel");
        storage.init(mj::MahjongProperty::GAME_STORAGE_REFERENCE);
        fw::Map records;
        for (int i = 0; i < 400; ++i) records.emplace(std::to_string(i), 100 + i);
        for (const char* key : {mj::MahjongProperty::NORMAL_GAMES_RESULT, mj::MahjongProperty::RACE_GAMES_RESULT}) {
            storage.save(key, fw::Value::map(records));
        }
        board.newLevel();
        const mj::MahjongLevel& l = mj::MahjongLevels::LEVELS("NORMAL")[static_cast<std::size_t>(level)];
        board.start({l.levelDetail, l.totalNumberOfTiles, l.numberOfTiles, l.numberOfPairs}, fw::ArrayUtility::defaultRandom());
        for (int i = 0; i < 10 && board.isNextMovePossible(); ++i) move();
    }

    // A pair off the board, or the last one back: the board changes.
    void move() {
        if (board.isNextMovePossible() && board.history().size() < 20) {
            const auto pair = helper.nextPossibleMove(board.enabledTiles());
            board.removePair(pair.tile1.text(), pair.tile2.text());
        } else {
            board.undo();
        }
    }

    mj::MahjongSavedLevel capture(int seconds) const { return {"NORMAL", level, seconds, board.snapshot()}; }
};

// The tick's check: capture the board and compare it with the last write.
void BM_CaptureAndCompare(benchmark::State& state) {
    Kept k;
    const mj::MahjongSavedLevel written = k.capture(0);
    int seconds = 0;
    for (auto _ : state) {
        const mj::MahjongSavedLevel now = k.capture(++seconds);
        benchmark::DoNotOptimize(now == written);
    }
    state.counters["tiles"] = static_cast<double>(k.board.tiles().size());
}
BENCHMARK(BM_CaptureAndCompare)->Unit(benchmark::kMicrosecond);

// The whole tick after a move: capture, compare, store form, and the write
// of the whole store.
void BM_SaveAfterAMove(benchmark::State& state) {
    Kept k;
    mj::MahjongSavedLevelStore store(k.storage);
    std::optional<mj::MahjongSavedLevel> written;
    int seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        k.move();
        state.ResumeTiming();
        mj::MahjongSavedLevel now = k.capture(++seconds);
        if (written != now) {
            store.save(now);
            written = std::move(now);
        }
    }
    state.counters["storeBytes"] = static_cast<double>(
        std::filesystem::file_size(platform::DataDirectory::path() / "mahjong.json"));
}
BENCHMARK(BM_SaveAfterAMove)->Unit(benchmark::kMicrosecond);

// At start-up: the stored value read back and checked against the
// catalogue, the board rebuilt once for the check.
void BM_ReadAtStart(benchmark::State& state) {
    Kept k;
    const fw::Value value = k.capture(100).toValue();
    for (auto _ : state) benchmark::DoNotOptimize(mj::MahjongSavedLevel::fromValue(value));
}
BENCHMARK(BM_ReadAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
