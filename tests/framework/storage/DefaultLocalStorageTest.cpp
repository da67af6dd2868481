#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "framework/core/SingletonTesting.h"
#include "framework/engine/state/GameState.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "platform/files/DataDirectory.h"
#include "platform/log/Log.h"
#include "support/CapturedLog.h"
#include "support/FailsWith.h"

namespace {

fw::DefaultLocalStorage& openStore(const std::string& name = "mahjong") {
    auto& s = fw::DefaultLocalStorage::getInstance();
    s.init(name);
    return s;
}

// A new process's view: forget the singleton and open the store again.
fw::DefaultLocalStorage& restart() {
    fw::resetSingletonsForTesting();
    return openStore();
}

std::filesystem::path storeFile() { return platform::DataDirectory::path() / "mahjong.json"; }

using test::CapturedLog;

}  // namespace

TEST(DefaultLocalStorage, CallsBeforeInitFail) {
    auto& s = fw::DefaultLocalStorage::getInstance();
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { s.read("k"); }, [&] { s.save("k", 1); }, [&] { s.hasProperty("k"); },
             [&] { s.reset(); }}) {
        EXPECT_TRUE(test::failsWith<std::logic_error>([&] { call(); }, "Storage error: call init() first"));
    }
    EXPECT_THROW({ fw::DefaultLocalStorage direct; }, std::logic_error);
}

TEST(DefaultLocalStorage, ValuesSurviveARestartAndAGameStateComesBackAsAnEmptyMap) {
    auto& s = openStore();
    s.save("isFirstGame", false);
    s.save("NORMAL_GAMES_RESULT", fw::Value::map({{"3", 125}}));
    s.save("soundSetting", "OFF");
    auto state = std::make_shared<fw::GameState>();
    state->addProperty("MODE", "RACE");
    s.save("mahjong_state_storage_reference", fw::Value(state));
    EXPECT_TRUE(s.read("mahjong_state_storage_reference").isGameState());

    auto& again = restart();
    EXPECT_TRUE(again.hasProperty("isFirstGame"));
    EXPECT_EQ(again.read("isFirstGame"), fw::Value(false));
    EXPECT_EQ(again.read("NORMAL_GAMES_RESULT").get("3"), fw::Value(125));
    EXPECT_EQ(again.read("soundSetting"), fw::Value("OFF"));
    fw::Value st = again.read("mahjong_state_storage_reference");
    ASSERT_TRUE(st.isMap());
    EXPECT_TRUE(st.asMap()->empty());
    EXPECT_FALSE(again.hasProperty("never"));
    EXPECT_TRUE(again.read("never").isNone());
}

TEST(DefaultLocalStorage, ALiveMapChangedInPlaceReachesDiskWithTheNextSaveOfAnyKey) {
    auto& s = openStore();
    s.save("stats", fw::Value::map());
    (*s.read("stats").asMap())["games"] = 3;
    {
        // Not yet written: a process ending now would lose it.
        auto j = nlohmann::json::parse(std::ifstream(storeFile()));
        EXPECT_TRUE(j["stats"].empty());
    }
    s.save("other", 1);
    auto& again = restart();
    EXPECT_EQ(again.read("stats").get("games"), fw::Value(3));
}

TEST(DefaultLocalStorage, ASecondInitWithAnotherNameIsIgnored) {
    auto& s = openStore("mahjong");
    s.init("other");
    s.save("k", 1);
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    EXPECT_FALSE(std::filesystem::exists(platform::DataDirectory::path() / "other.json"));
}

TEST(DefaultLocalStorage, ResetRemovesEveryKey) {
    auto& s = openStore();
    s.save("a", 1);
    s.reset();
    EXPECT_FALSE(s.hasProperty("a"));
    EXPECT_FALSE(restart().hasProperty("a"));
}

TEST(DefaultLocalStorage, ADamagedFileIsMovedAsideNeverOverwritten) {
    const char* damaged[] = {"{\"isFirstGame\": fal", "garbage", "[1,2]", "\"text\"", ""};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        fw::resetSingletonsForTesting();
        for (auto& e : std::filesystem::directory_iterator(platform::DataDirectory::path()))
            std::filesystem::remove(e.path());
        std::ofstream(storeFile()) << content;

        CapturedLog log;
        auto& s = openStore();
        EXPECT_FALSE(s.hasProperty("isFirstGame"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("moved aside"), std::string::npos);

        int asideCount = 0;
        for (auto& e : std::filesystem::directory_iterator(platform::DataDirectory::path())) {
            if (e.path().filename().string().starts_with("mahjong.json.corrupt-")) {
                ++asideCount;
                std::ifstream in(e.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                EXPECT_EQ(kept, content);
            }
        }
        EXPECT_EQ(asideCount, 1);
        s.save("k", 1);
        EXPECT_EQ(restart().read("k"), fw::Value(1));
    }
}

TEST(DefaultLocalStorage, AFailedWriteKeepsValuesAndIsRetriedByTheNextSave) {
    auto dir = platform::DataDirectory::path();
    auto& s = openStore();
    s.save("a", 1);

    // Make the folder unusable (a file in its place): writes fail even as root.
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a folder";
    {
        CapturedLog log;
        s.save("b", 2);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("could not write"), std::string::npos);
    }
    EXPECT_EQ(s.read("b"), fw::Value(2));

    std::filesystem::remove(dir);
    s.save("c", 3);
    auto& again = restart();
    EXPECT_EQ(again.read("a"), fw::Value(1));
    EXPECT_EQ(again.read("b"), fw::Value(2));
    EXPECT_EQ(again.read("c"), fw::Value(3));
}

// A writer process is killed at random instants, over and over; the store
// must always open with a complete generation, never a partial one.
TEST(DefaultLocalStorage, AKilledWriterLeavesEitherTheOldOrTheNewFile) {
    std::mt19937 rng(12345);
    // Wide enough that a writer slowed by sanitizers or a loaded machine
    // still completes writes between kills.
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int lastSeen = -1;
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            fw::resetSingletonsForTesting();
            auto& s = openStore();
            int generation = static_cast<int>(s.read("generation").toNumber());
            for (;;) {
                ++generation;
                // A big value makes each write take long enough to be cut.
                fw::Map payload;
                for (int i = 0; i < 500; ++i) payload["k" + std::to_string(i)] = generation;
                s.save("payload", fw::Value::map(std::move(payload)));
                s.save("generation", generation);
            }
        }
        usleep(static_cast<useconds_t>(delayUs(rng)) + 500);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        std::ifstream in(storeFile());
        if (!in) continue;  // killed before the first write completed
        auto j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(j.is_object()) << "round " << round;
        if (!j.contains("payload")) continue;
        int gen = j["payload"]["k0"].get<int>();
        for (auto& [k, v] : j["payload"].items()) ASSERT_EQ(v.get<int>(), gen) << k;
        ASSERT_GE(gen, lastSeen);
        lastSeen = gen;
    }
    EXPECT_GT(lastSeen, 0);
    // No temporary file survives as a store, and the folder holds one store.
    fw::resetSingletonsForTesting();
    CapturedLog log;
    openStore();
    EXPECT_TRUE(log.lines.empty());
}
