// The six commands, sent through the command engine over the real store, as
// the controllers send them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/SingletonTesting.h"
#include "framework/engine/store/GameStateStorage.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/ioc/MahjongGameModelBuilder.h"
#include "platform/files/DataDirectory.h"
#include "support/FailsWith.h"

namespace {

using fw::Value;
using mj::LevelPageData;

// One run of the game: the store bound, the model built, the engine started.
struct GameRun {
    // The storage is one object shared by the whole process, so a second GameRun sees what the
    // first one saved unless the singletons are reset in between. Members are destroyed in reverse
    // order, so the model goes before the stateStorage it was built over.
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    fw::GameStateStorage stateStorage{storage};
    std::unique_ptr<mj::MahjongGameModel> model;

    // The order matters: both stores are bound before the model is built over them, and the engine
    // is started last, so a finished GameRun can take commands at once.
    GameRun() {
        storage.init(mj::MahjongProperty::GAME_STORAGE_REFERENCE);
        stateStorage.init(mj::MahjongProperty::GAME_STATE_STORAGE_REFERENCE);
        model = mj::MahjongGameModelBuilder(storage, stateStorage).build();
        model->gameEngine().start();
    }

    fw::CommandResult send(const std::string& name, fw::Map args = {}) {
        return model->gameEngine().process(fw::GameCommand(name, std::move(args)));
    }
    void setMode(const std::string& mode) { send("setMode", {{"mode", mode}}); }
    Value complete(double levelIndex, double seconds) {
        return send("levelCompleted", {{"levelIndex", levelIndex}, {"totalTime", seconds}}).get("result");
    }
    LevelPageData page(double pageIndex) {
        return send("getLevels", {{"pageIndex", pageIndex}}).get("levelPageData").as<LevelPageData>();
    }
};

// A process ending and starting again: only what the store wrote survives.
std::unique_ptr<GameRun> restart(std::unique_ptr<GameRun> run) {
    // The old run has to go first, because it holds a reference to the storage singleton that the
    // next line resets. The new GameRun then fetches the instance again and binds it anew.
    run.reset();
    fw::resetSingletonsForTesting();
    return std::make_unique<GameRun>();
}

void expectFails(GameRun& run, const std::string& name, fw::Map args, const char* message) {
    EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { run.send(name, std::move(args)); }, message));
}

// Half open: range(6, 12) gives 6 to 11, and range(396, 400) gives the four levels of the last
// page.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

Value recordMap(bool isNew, double current, double record, int stars) {
    return Value::map({{"isNewRecord", isNew}, {"currentTime", current}, {"recordTime", record}, {"stars", stars}});
}

}  // namespace

TEST(Mahjong, AFreshStateHasNoModeYet) {
    GameRun run;
    EXPECT_EQ(run.model->gameEngine().read("MODE"), Value(0));
    expectFails(run, "getLevels", {{"pageIndex", 1}}, "Unknown game mode!");
    expectFails(run, "levelCompleted", {{"levelIndex", 0}, {"totalTime", 10}}, "Unknown game mode!");
    // Answers in any mode, with no record.
    EXPECT_EQ(run.send("levelFailed", {{"levelIndex", 0}}).get("result"), Value::map({{"previousRecordTime", false}}));
    EXPECT_EQ(run.send("isFirstGame").get("isFirstGame"), Value(true));
    // Fails too, but has written the first-game flag by then.
    expectFails(run, "startLevel", {{"levelIndex", 0}}, "Unknown game mode!");
    EXPECT_EQ(run.send("isFirstGame").get("isFirstGame"), Value(false));
}

TEST(Mahjong, SetModeTakesAnyNameButOnlyModesHaveLevels) {
    GameRun run;
    // setMode stores whatever name it gets and answers with it. An unknown name such as ZEN is
    // noticed only when a later command looks up the mode's levels.
    EXPECT_EQ(run.send("setMode", {{"mode", "RACE"}}).get("mode"), Value("RACE"));
    EXPECT_EQ(run.model->gameEngine().read("MODE"), Value("RACE"));
    // 400 levels at six a page make 66 full pages, which hold 396, and a last page of four.
    EXPECT_EQ(run.page(1).numberOfPages, 67u);
    EXPECT_EQ(run.send("setMode", {{"mode", "ZEN"}}).get("mode"), Value("ZEN"));
    expectFails(run, "getLevels", {{"pageIndex", 1}}, "Unknown game mode!");
}

TEST(Mahjong, UnknownCommandsFail) {
    GameRun run;
    expectFails(run, "restartLevel", {}, "Unsupported game command restartLevel");
}

TEST(Mahjong, PagesHoldSixLevelsEach) {
    struct Case {
        double page;
        std::vector<int> indexes;
    };
    // Page p starts at level (p - 1) * 6, so page 66 starts at 390 and page 67 has only 396 to
    // 399. Pages outside the list answer with no levels instead of failing, and a fraction is cut
    // off, so 2.9 counts as page 2.
    const Case cases[] = {
        {1, range(0, 6)},    {2, range(6, 12)}, {66, range(390, 396)}, {67, range(396, 400)},
        {68, {}},            {1000, {}},        {0, {}},               {-1, {}},
        {2.9, range(6, 12)},
    };
    GameRun run;
    for (auto mode : {"NORMAL", "RACE", "CHASE", "MEMORY"}) {
        run.setMode(mode);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode) + " page " + std::to_string(c.page));
            const LevelPageData data = run.page(c.page);
            EXPECT_EQ(data.numberOfPages, 67u);
            // Converting a negative double to unsigned is undefined, so anything below 1 is mapped
            // to 0 before the cast. Pages past the end keep their number: 1000 stays 1000.
            EXPECT_EQ(data.currentPage, c.page < 1 ? 0u : static_cast<unsigned>(c.page));
            EXPECT_EQ(data.levelIndexes, c.indexes);
            // Rewards and records run parallel to levelIndexes, with -1 where a level has no
            // record. Taking the size from the expected indexes makes both lists empty on an empty
            // page.
            EXPECT_EQ(data.levelRewards, std::vector<int>(c.indexes.size(), -1));
            EXPECT_EQ(data.levelRecords, std::vector<double>(c.indexes.size(), -1));
        }
    }
}

TEST(Mahjong, PagesShowStarsAndBestTimes) {
    GameRun run;
    run.setMode("NORMAL");
    run.complete(7, 301);
    run.complete(11, 42);
    const LevelPageData data = run.page(2);
    EXPECT_EQ(data.levelIndexes, range(6, 12));
    EXPECT_EQ(data.levelRewards, (std::vector<int>{-1, 2, -1, -1, -1, 3}));
    EXPECT_EQ(data.levelRecords, (std::vector<double>{-1, 301, -1, -1, -1, 42}));
}

TEST(Mahjong, EveryPageNamesTheModesFirstLevelWithoutARecord) {
    GameRun run;
    run.setMode("RACE");
    EXPECT_EQ(run.page(1).firstUnfinishedLevel, 0);
    for (int level = 0; level < 3; ++level) run.complete(level, 100);
    // Level 4 is finished but level 3 is not, so the answer must be the gap at 3, not the level
    // after the last one finished.
    run.complete(4, 100);
    EXPECT_EQ(run.page(1).firstUnfinishedLevel, 3);
    EXPECT_EQ(run.page(40).firstUnfinishedLevel, 3) << "whichever page is asked for";
    EXPECT_EQ(run.page(0).firstUnfinishedLevel, 3) << "also for a page that holds no levels";
    run.setMode("NORMAL");
    EXPECT_EQ(run.page(1).firstUnfinishedLevel, 0) << "records count per mode";
    fw::Map all;
    // Puts a record for every level straight into the store, keyed by the level index as text,
    // instead of sending 400 completions. The page asked for next must show it without a restart.
    for (int level = 0; level < 400; ++level) all.emplace(std::to_string(level), 100);
    run.storage.save("NORMAL_GAMES_RESULT", Value::map(std::move(all)));
    EXPECT_EQ(run.page(1).firstUnfinishedLevel, -1) << "every level finished";
}

TEST(Mahjong, OnlyAStrictlyFasterTimeIsANewRecord) {
    GameRun run;
    run.setMode("NORMAL");
    // Each completion of the same level in turn; stars follow the best time.
    struct Step {
        double seconds;
        Value expected;
    };
    // The steps depend on each other, as each is judged against the record the earlier ones left.
    // 500 leaves 400 standing, a second 400 only equals it, 250 beats it and lifts the stars to 3,
    // and 900 still reports 250 and 3 stars.
    const Step steps[] = {
        {400, recordMap(true, 400, 400, 2)},
        {500, recordMap(false, 500, 400, 2)},
        {400, recordMap(false, 400, 400, 2)},
        {250, recordMap(true, 250, 250, 3)},
        {900, recordMap(false, 900, 250, 3)},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(run.complete(5, step.seconds), step.expected) << step.seconds;
    }
    EXPECT_EQ(run.storage.read("NORMAL_GAMES_RESULT"), Value::map({{"5", 250}}));
}

TEST(Mahjong, AStoredZeroIsNoRecord) {
    GameRun run;
    run.setMode("CHASE");
    // The zero goes in without a command. Read as a real time it could never be beaten, so the
    // completion in 9999 seconds at the end would not count as a record.
    run.storage.save("CHASE_GAMES_RESULT", Value::map({{"2", 0}}));
    EXPECT_EQ(run.page(1).levelRewards[2], -1);
    EXPECT_EQ(run.page(1).levelRecords[2], -1);
    EXPECT_EQ(run.send("levelFailed", {{"levelIndex", 2}}).get("result"), Value::map({{"previousRecordTime", false}}));
    EXPECT_EQ(run.complete(2, 9999), recordMap(true, 9999, 9999, 1));
}

TEST(Mahjong, LevelFailedReportsTheRecordItHas) {
    GameRun run;
    run.setMode("MEMORY");
    run.complete(3, 700);
    EXPECT_EQ(run.send("levelFailed", {{"levelIndex", 3}}).get("result"),
              Value::map({{"previousRecordTime", true}, {"recordTime", 700}, {"stars", 2}}));
    // With no record the recordTime and stars entries are left out altogether, not sent as zero or
    // -1.
    EXPECT_EQ(run.send("levelFailed", {{"levelIndex", 4}}).get("result"), Value::map({{"previousRecordTime", false}}));
}

TEST(Mahjong, NextLevelStopsAtTheEndOfTheList) {
    GameRun run;
    run.setMode("RACE");
    // The first pair spells out its type so that the others can be plain braces. Index 399 is the
    // last of 400 levels, and -1 stands for no next level.
    for (auto [index, next] : {std::pair{0.0, 1.0}, {398.0, 399.0}, {399.0, -1.0}}) {
        EXPECT_EQ(run.send("levelCompleted", {{"levelIndex", index}, {"totalTime", 100}}).get("nextLevel"), Value(next));
    }
}

TEST(Mahjong, StartLevelAnswersTheModesLevel) {
    GameRun run;
    run.setMode("MEMORY");
    const auto result = run.send("startLevel", {{"levelIndex", 3}});
    EXPECT_EQ(result.get("mode"), Value("MEMORY"));
    const auto& level = result.get("level").as<mj::MahjongLevel>();
    // This check follows any change in the order of MEMORY's levels, whereas the next one pins
    // index 3 to one fixed board.
    EXPECT_EQ(level.levelDetail, mj::MahjongLevels::LEVELS("MEMORY")[3].levelDetail);
    EXPECT_EQ(level.levelDetail, mj::MahjongLevel::LEVEL_84);  // MEMORY's fourth level
    // One past the end, one before the start and a fraction: each is answered with an empty level
    // and the current mode, without an exception. Unlike a page number, a fractional level index
    // is not cut down to a whole one.
    for (double outside : {400.0, -1.0, 2.5}) {
        const auto none = run.send("startLevel", {{"levelIndex", outside}});
        EXPECT_TRUE(none.get("level").isNone()) << outside;
        EXPECT_EQ(none.get("mode"), Value("MEMORY"));
    }
}

TEST(Mahjong, RecordsAndTheFirstGameFlagSurviveARestart) {
    auto run = std::make_unique<GameRun>();
    EXPECT_EQ(run->send("isFirstGame").get("isFirstGame"), Value(true));
    run->setMode("NORMAL");
    run->send("startLevel", {{"levelIndex", 0}});
    run->complete(0, 95);

    run = restart(std::move(run));
    EXPECT_EQ(run->model->gameEngine().read("MODE"), Value(0));
    EXPECT_EQ(run->send("isFirstGame").get("isFirstGame"), Value(false));
    run->setMode("NORMAL");
    EXPECT_EQ(run->page(1).levelRecords[0], 95);
    // The 120 is measured against the 95 stored by the earlier run, so it is no new record and the
    // stars are those of 95.
    EXPECT_EQ(run->complete(0, 120), recordMap(false, 120, 95, 3));
}

TEST(Mahjong, RecordsOfOneModeNeverTouchAnother) {
    GameRun run;
    run.setMode("NORMAL");
    run.complete(3, 200);
    run.setMode("RACE");
    EXPECT_EQ(run.page(1).levelRecords[3], -1);
    // Choosing RACE and showing one of its pages has not created a record entry for it.
    EXPECT_FALSE(run.storage.hasProperty("RACE_GAMES_RESULT"));
    // The same time earns by the mode's own table.
    EXPECT_EQ(run.complete(3, 200), recordMap(true, 200, 200, 2));
    run.setMode("NORMAL");
    EXPECT_EQ(run.page(1).levelRewards[3], 3);
}

TEST(Mahjong, FreshStatesForInitialiseAndBonusRestart) {
    GameRun run;
    run.setMode("CHASE");
    // The call returns a separate state holding nothing but MODE at 0. It does not replace the
    // running one, which still reads CHASE below.
    auto fresh = run.model->mahjong().restartBonusGame(*run.stateStorage.read());
    EXPECT_EQ(fresh->readProperty("MODE"), Value(0));
    EXPECT_EQ(fresh->properties().size(), 1u);
    EXPECT_EQ(run.model->gameEngine().read("MODE"), Value("CHASE"));
    EXPECT_EQ(run.model->textMap().soundsOnText(), "SOUNDS ON");
    EXPECT_EQ(run.model->textMap().soundsOffText(), "SOUNDS OFF");
}

// A store file as a player's disk or editor may leave it, and what the game
// makes of it: the records the level page shows for levels 1 to 3, whether
// the file was moved aside as damaged, and the file after level 1 is then
// completed in 30 seconds. A record that is not a positive whole number of
// seconds counts as none and is replaced by the next completion.
TEST(Mahjong, DamagedStoreFilesAndValues) {
    // Well-formed JSON that is refused for its depth, with a sound record for level index 1. As -1
    // is expected for that level too, nothing may be salvaged from a refused file.
    const std::string deep = std::string(R"({"NORMAL_GAMES_RESULT":{"1":50},"x":)") + std::string(30000, '[') +
                             std::string(30000, ']') + "}";
    const std::string huge = R"({"NORMAL_GAMES_RESULT":{"1":50},"x":")" + std::string(17 * 1024 * 1024, 'x') + "\"}";
    struct Case {
        const char* what;
        std::string file;
        std::vector<double> shown;
        bool movedAside;
        // The complete record map after the completion. Only entry 0 is replaced, so unusable
        // neighbours such as the text nan stay as they were.
        nlohmann::json recordsAfter;
    };
    const Case cases[] = {
        {"sound records", R"({"NORMAL_GAMES_RESULT":{"0":95,"1":140}})", {95, 140, -1}, false, {{"0", 30}, {"1", 140}}},
        {"negative, text and flag", R"({"NORMAL_GAMES_RESULT":{"0":-5,"1":"nan","2":true}})", {-1, -1, -1}, false,
         {{"0", 30}, {"1", "nan"}, {"2", true}}},
        {"fraction, huge, infinite text", R"({"NORMAL_GAMES_RESULT":{"0":0.5,"1":1e308,"2":"inf"}})", {-1, -1, -1},
         false, {{"0", 30}, {"1", 1e308}, {"2", "inf"}}},
        {"zero and beyond an int", R"({"NORMAL_GAMES_RESULT":{"0":0,"1":4294967296}})", {-1, -1, -1}, false,
         {{"0", 30}, {"1", 4294967296LL}}},
        {"records not a map", R"({"NORMAL_GAMES_RESULT":[1,2]})", {-1, -1, -1}, false, {{"0", 30}}},
        {"nested 30000 deep", deep, {-1, -1, -1}, true, {{"0", 30}}},
        {"larger than 16 MB", huge, {-1, -1, -1}, true, {{"0", 30}}},
        {"not JSON", R"({"NORMAL_GAMES_RESULT":{"0":95)", {-1, -1, -1}, true, {{"0", 30}}},
    };
    const auto folder = platform::DataDirectory::path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The run of the case before is already destroyed here. Without the reset the next GameRun
        // would get the same storage object again, with whatever it still holds from that case.
        fw::resetSingletonsForTesting();
        // Also removes the copies moved aside in earlier cases, which would otherwise be counted
        // again at the end.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the GameRun below opens it.
        std::ofstream(folder / "mahjong.json", std::ios::binary) << c.file;

        GameRun run;
        run.setMode("NORMAL");
        const LevelPageData first = run.page(1);
        EXPECT_EQ(std::vector<double>(first.levelRecords.begin(), first.levelRecords.begin() + 3), c.shown);
        const Value failed = run.send("levelFailed", {{"levelIndex", 0}}).get("result");
        EXPECT_EQ(failed.get("previousRecordTime"), Value(c.shown[0] != -1));
        EXPECT_EQ(run.complete(0, 30).get("isNewRecord"), Value(true));

        // Read from the disk while the run is still alive, so the completion must have been
        // written out by the time the command returned.
        const auto written = nlohmann::json::parse(std::ifstream(folder / "mahjong.json"));
        EXPECT_EQ(written["NORMAL_GAMES_RESULT"], c.recordsAfter);
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.path().filename().string().starts_with("mahjong.json.corrupt-")) continue;
            ++aside;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), c.file.size()) << "kept whole";
        }
        EXPECT_EQ(aside, c.movedAside ? 1 : 0);
    }
}
