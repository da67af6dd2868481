// What a save costs the frame it runs in, with the largest store the game
// accepts (JsonFileStore::MAX_FILE_BYTES of text; a real one is a few KB):
// every level start and end saves the whole store.
//
// BM_SaveLargestStore: one value changed, then the save as the game makes
// it (the values to JSON, the text, the new file written, flushed and
// renamed), in a data folder on the machine's disk. BM_SaveLargestStoreMemory:
// the same in a memory-backed folder (/dev/shm), which leaves the disk's own
// wait out. BM_SaveUnchangedLargestStore: a save with nothing changed (a flush
// at leaving the foreground), which writes nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/core/SingletonTesting.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/JsonFileStore.h"

namespace {

// The largest store a save still writes, shaped as the game's: maps of
// records and counts.
fw::DefaultLocalStorage& largestStore(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    platform::DataDirectory::set(folder);
    fw::resetSingletonsForTesting();
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    const std::size_t target = platform::JsonFileStore::MAX_FILE_BYTES - 4096;
    std::size_t bytes = 0;
    for (int mode = 0; bytes < target; ++mode) {
        fw::Map records;
        for (int level = 0; level < 1000 && bytes < target; ++level) {
            records[std::to_string(level)] = 100000 + level * 7;
            bytes += std::to_string(level).size() + 10;
        }
        storage.save("MODE_" + std::to_string(mode) + "_GAMES_RESULT", fw::Value::map(std::move(records)));
        bytes += 25;
    }
    if (storage.savingProblem()) throw std::runtime_error("the largest store was not written");
    return storage;
}

void saveChanged(benchmark::State& state, const std::filesystem::path& folder) {
    auto& storage = largestStore(folder);
    double n = 0;
    for (auto _ : state) storage.save("lastLevel", ++n);
    if (storage.savingProblem()) state.SkipWithError("a save failed");
    state.counters["store_bytes"] = static_cast<double>(std::filesystem::file_size(folder / "mahjong.json"));
    fw::resetSingletonsForTesting();
    std::filesystem::remove_all(folder);
}

std::filesystem::path folderIn(const std::filesystem::path& parent) {
    return parent / ("mahjong-bench-store-" + std::to_string(getpid()));
}

void BM_SaveLargestStore(benchmark::State& state) { saveChanged(state, folderIn(std::filesystem::temp_directory_path())); }
BENCHMARK(BM_SaveLargestStore)->Unit(benchmark::kMillisecond);

void BM_SaveLargestStoreMemory(benchmark::State& state) { saveChanged(state, folderIn("/dev/shm")); }
BENCHMARK(BM_SaveLargestStoreMemory)->Unit(benchmark::kMillisecond);

void BM_SaveUnchangedLargestStore(benchmark::State& state) {
    const auto folder = folderIn("/dev/shm");
    auto& storage = largestStore(folder);
    for (auto _ : state) storage.flush();
    fw::resetSingletonsForTesting();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveUnchangedLargestStore)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
