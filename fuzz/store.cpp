// Fuzzes the store as a player's damaged or edited file would reach it: the
// bytes become <data folder>/mahjong.json, the store opens it, the game's
// readers use what it holds (records of every mode, the statistics, the
// economy's values, the level in progress), a save writes it back, and a second opening must read
// every key as it was. Any crash, sanitizer report, a record or count the
// game shows that is not a positive whole number, a saved level accepted
// that does not rebuild as it reads, or a broken round trip is a finding; the errors the readers are meant to raise are not.

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/core/SingletonTesting.h"
#include "framework/engine/state/GameState.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "framework/user/store/BalanceStore.h"
#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/model/Mahjong.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/store/RewardsStore.h"
#include "platform/files/DataDirectory.h"
#include "platform/log/Log.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// What the game may show as a count or a time: whole, from `least`, and
// within what an int holds.
bool isWhole(double d, double least) { return d >= least && d <= 2147483647 && d == std::floor(d); }
bool isWholeCount(const fw::Value& v, double least) { return v.isNumber() && isWhole(v.asNumber(), least); }

const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed where there is one: every input writes the store.
        std::string pattern = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        pattern += "/store-fuzz-XXXXXX";
        require(::mkdtemp(pattern.data()) != nullptr);
        platform::DataDirectory::set(pattern);
        platform::setLogSink([](std::string_view) {});
        return std::filesystem::path(pattern);
    }();
    return folder;
}

fw::DefaultLocalStorage& reopen() {
    fw::resetSingletonsForTesting();
    auto& storage = fw::DefaultLocalStorage::getInstance();
    storage.init("mahjong");
    return storage;
}

void readRecords(fw::Storage& storage) {
    mj::RewardsStore rewards(storage);
    mj::Mahjong game(storage, rewards);
    auto state = game.initialise();
    const auto send = [&](const char* name, fw::Map args) {
        return game.command(fw::GameCommand(name, std::move(args)), *state);
    };
    for (std::string_view mode : mj::MahjongGameModes::ALL) {
        send(mj::MahjongCommands::SET_MODE, {{"mode", std::string(mode)}});
        const auto pages = (mj::MahjongLevels::LEVELS(mode).size() + 5) / 6;
        for (unsigned page = 1; page <= pages; page += 7) {
            const auto data = send(mj::MahjongCommands::GET_LEVELS, {{"pageIndex", page}})
                                  .get("levelPageData")
                                  .as<mj::LevelPageData>();
            for (std::size_t i = 0; i < data.levelRecords.size(); ++i) {
                const double record = data.levelRecords[i];
                require(record == -1 || isWhole(record, 1));
                require(data.levelRewards[i] == -1 || (data.levelRewards[i] >= 0 && data.levelRewards[i] <= 3));
            }
        }
        for (int index = 0; index < 3; ++index) {
            const auto failed = send(mj::MahjongCommands::LEVEL_FAILED, {{"levelIndex", index}}).get("result");
            if (failed.get("previousRecordTime") == fw::Value(true)) require(isWholeCount(failed.get("recordTime"), 1));
        }
        // A completion is always recorded when it beats what is stored.
        const auto done =
            send(mj::MahjongCommands::LEVEL_COMPLETED, {{"levelIndex", 1}, {"totalTime", 1}}).get("result");
        require(done.get("recordTime") == fw::Value(1));
    }
}

void countStatistics(fw::Storage& storage) {
    auto& statistics = fw::GameStatisticsProcessor::getInstance();
    statistics.init(mj::MahjongProperty::GAME_STATISTICS_STORAGE_REFERENCE, storage);
    std::vector<std::string> names{"LEVEL_COMPLETED_IN_ONE_MINUTE"};
    for (const auto& [name, count] : *statistics.gameStatistics()) {
        if (names.size() < 8) names.push_back(name);
    }
    for (const std::string& name : names) {
        statistics.addGameStatistic(name);
        require(isWholeCount(statistics.gameStatistics()->at(name), 1));
    }
}

void readEconomy(fw::Storage& storage) {
    fw::BalanceStore balance(std::shared_ptr<fw::Storage>(std::shared_ptr<void>(), &storage));
    // Malformed decimal text fails as the decimal type does.
    try {
        (void)balance.readBalance();
    } catch (const std::invalid_argument&) {
    }
    try {
        (void)balance.readCashIn();
        (void)balance.readCashOut();
    } catch (const std::invalid_argument&) {
    }
    const double threshold = balance.readCashRatioThreshold();
    require(threshold == threshold);
}

// A saved level is taken or discarded, never half: one that is taken must
// rebuild its board and write itself back unchanged.
void readSavedLevel(fw::Storage& storage) {
    mj::MahjongSavedLevelStore store(storage);
    const auto saved = store.read();
    if (!saved) {
        require(storage.read(mj::MahjongProperty::SAVED_LEVEL).isNone());
        return;
    }
    require(mj::MahjongSavedLevel::fromValue(saved->toValue()) == *saved);
    mj::MahjongBoard board;
    board.restore(mj::MahjongLayoutDetail::parse(saved->catalogueLevel().levelDetail), saved->board);
    require(board.snapshot().removed == saved->board.removed);
    require(board.tiles().size() == saved->board.tiles.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = dataFolder();
    fw::resetSingletonsForTesting();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    std::ofstream(folder / "mahjong.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));

    auto& storage = reopen();
    readRecords(storage);
    countStatistics(storage);
    readEconomy(storage);
    readSavedLevel(storage);
    storage.save("roundTrip", true);

    // Everything the first run holds, the second reads back alike.
    const nlohmann::json written = nlohmann::json::parse(std::ifstream(folder / "mahjong.json"));
    std::vector<std::pair<std::string, fw::Value>> before;
    for (const auto& [key, value] : written.items()) before.emplace_back(key, storage.read(key));
    auto& again = reopen();
    for (const auto& [key, value] : before) {
        if (value.isGameState()) continue;  // written as an empty map; lasts one run
        require(again.read(key) == value);
    }
    fw::resetSingletonsForTesting();
    return 0;
}
