/*
 * Exercises the key-value store against real files in the data directory. Tests save through the
 * singleton, drop it to imitate a new process, open it again and compare what comes back, or look
 * at the JSON file directly. Forked children stand in for a second process, a writer killed midway
 * and an unprivileged user. Log lines are captured around the calls that may complain, because
 * each problem has to be reported once and not per save. The store must be initialised before use,
 * which openStore() does.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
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
#include "framework/storage/ValueJson.h"
#include "platform/files/DataDirectory.h"
#include "platform/log/Log.h"
#include "platform/loop/AppLifecycle.h"
#include "support/CapturedLog.h"
#include "support/FailsWith.h"

namespace {

// Without a reset in between, a second call returns the same object, and the name given to its
// first init() stands.
fw::DefaultLocalStorage& openStore(const std::string& name = "mahjong") {
    auto& s = fw::DefaultLocalStorage::getInstance();
    s.init(name);
    return s;
}

// A new process's view: forget the singleton and open the store again.
fw::DefaultLocalStorage& restart() {
    // After the reset getInstance() builds another object, so tests go on with the reference
    // returned here and leave the old one alone.
    fw::resetSingletonsForTesting();
    return openStore();
}

// Matches the default name of openStore(): the store's file is the init() name with .json added.
std::filesystem::path storeFile() { return platform::DataDirectory::path() / "mahjong.json"; }

using test::CapturedLog;

}  // namespace

TEST(DefaultLocalStorage, CallsBeforeInitFail) {
    auto& s = fw::DefaultLocalStorage::getInstance();
    // The lambdas have different types, so std::function is needed to put them in one list.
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
    // In memory the value is still the GameState. Its JSON form is {}, so after the restart it is
    // a plain map without MODE.
    EXPECT_TRUE(s.read("mahjong_state_storage_reference").isGameState());

    auto& again = restart();
    EXPECT_TRUE(again.hasProperty("isFirstGame"));
    EXPECT_EQ(again.read("isFirstGame"), fw::Value(false));
    EXPECT_EQ(again.read("NORMAL_GAMES_RESULT").get("3"), fw::Value(125));
    EXPECT_EQ(again.read("soundSetting"), fw::Value("OFF"));
    fw::Value st = again.read("mahjong_state_storage_reference");
    ASSERT_TRUE(st.isMap());
    EXPECT_TRUE(st.asMap()->empty());
    // A key that was never saved reads as none and does not throw; hasProperty() tells the two
    // cases apart.
    EXPECT_FALSE(again.hasProperty("never"));
    EXPECT_TRUE(again.read("never").isNone());
}

TEST(DefaultLocalStorage, ALiveMapChangedInPlaceReachesDiskWithTheNextSaveOfAnyKey) {
    auto& s = openStore();
    // read() gives access to the stored map itself, so the assignment below changes the store's
    // memory without any save() taking place.
    s.save("stats", fw::Value::map());
    (*s.read("stats").asMap())["games"] = 3;
    {
        // Not yet written: a process ending now would lose it.
        auto j = nlohmann::json::parse(std::ifstream(storeFile()));
        EXPECT_TRUE(j["stats"].empty());
    }
    // A save writes the whole store, so the changed stats map goes to disk along with this
    // unrelated key.
    s.save("other", 1);
    auto& again = restart();
    EXPECT_EQ(again.read("stats").get("games"), fw::Value(3));
}

TEST(DefaultLocalStorage, SavingWhatTheFileHoldsLeavesTheFileAlone) {
    // Every write replaces the file by a renamed new one: a new inode.
    auto inode = [] {
        struct stat info {};
        // 0 stands for a missing file, which is why the first check below asks for a nonzero inode
        // before comparing any.
        return ::stat(storeFile().c_str(), &info) == 0 ? info.st_ino : 0;
    };
    auto& s = openStore();
    s.save("soundSetting", "ON");
    const auto written = inode();
    ASSERT_NE(written, 0u);
    s.save("soundSetting", "ON");
    s.flush();
    EXPECT_EQ(inode(), written);
    // The new instance has to recognise that its loaded values equal the file, or the flush would
    // replace the file and change the inode.
    auto& again = restart();
    again.flush();
    EXPECT_EQ(inode(), written) << "a start that changes nothing writes nothing";
    again.save("soundSetting", "OFF");
    // The new file is created while the old one still exists, so the two cannot share an inode
    // number and a real write must show up here.
    EXPECT_NE(inode(), written);
    EXPECT_EQ(restart().read("soundSetting"), fw::Value("OFF"));
}

TEST(DefaultLocalStorage, ASecondInitWithAnotherNameIsIgnored) {
    auto& s = openStore("mahjong");
    // The first name stands: the save below goes to mahjong.json and no other.json appears.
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
    // The check through a new instance shows that the reset reached the file and not just memory.
    EXPECT_FALSE(restart().hasProperty("a"));
}

TEST(DefaultLocalStorage, ADamagedFileIsMovedAsideNeverOverwritten) {
    // Covers JSON cut off midway, plain garbage, two valid JSON texts whose top level is not an
    // object, and an empty file. All five count as damaged, because the store needs an object at
    // the top.
    const char* damaged[] = {"{\"isFirstGame\": fal", "garbage", "[1,2]", "\"text\"", ""};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        fw::resetSingletonsForTesting();
        // Files moved aside in an earlier round have to go, or asideCount would be above 1 from
        // the second round on.
        for (auto& e : std::filesystem::directory_iterator(platform::DataDirectory::path()))
            std::filesystem::remove(e.path());
        std::ofstream(storeFile()) << content;

        // Capturing starts before openStore(), since the message about the damaged file is logged
        // while it is being opened.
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
        // Moving the damaged file aside leaves the store writable: this save makes a new
        // mahjong.json that the next start reads.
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
    // The failed write loses nothing in memory; b is still there to be written later.
    EXPECT_EQ(s.read("b"), fw::Value(2));

    // Removing the blocking file leaves no folder at all, so it has to be created anew for the
    // next save. That save writes the whole store, so a and b arrive together with c.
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
    // The fixed seed repeats the same delays in every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 rng(12345);
    // Wide enough that a writer slowed by sanitizers or a loaded machine
    // still completes writes between kills.
    std::uniform_int_distribution<int> delayUs(0, 20000);
    // Lower than any generation, so the first complete file passes the comparison.
    int lastSeen = -1;
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // fork() copies the parent's singletons, so the child drops them and opens the store
            // for itself.
            fw::resetSingletonsForTesting();
            auto& s = openStore();
            // Counting goes on from the number on disk, so generations do not start over in each
            // round.
            int generation = static_cast<int>(s.read("generation").toNumber());
            // The loop has no exit: the child ends only by SIGKILL and so never runs on into the
            // parent's part of the test.
            for (;;) {
                ++generation;
                // A big value makes each write take long enough to be cut.
                fw::Map payload;
                for (int i = 0; i < 500; ++i) payload["k" + std::to_string(i)] = generation;
                // The payload is saved before its number. A kill between the two saves can leave
                // payload 8 beside generation 7; the next child then writes payload 8 again.
                s.save("payload", fw::Value::map(std::move(payload)));
                s.save("generation", generation);
            }
        }
        usleep(static_cast<useconds_t>(delayUs(rng)) + 500);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to end makes sure that nobody is writing while the file is read
        // below.
        waitpid(child, &status, 0);

        // The file is read directly, because opening the store would move a partial file aside and
        // hide what the kill left.
        std::ifstream in(storeFile());
        if (!in) continue;  // killed before the first write completed
        // With exceptions turned off, broken JSON gives a discarded value, for which is_object()
        // is false.
        auto j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(j.is_object()) << "round " << round;
        if (!j.contains("payload")) continue;
        int gen = j["payload"]["k0"].get<int>();
        // All 500 entries of one write carry the same number, so a mix would mean that parts of
        // two writes ended up in one file.
        for (auto& [k, v] : j["payload"].items()) ASSERT_EQ(v.get<int>(), gen) << k;
        // Equal is allowed: a round may be killed before its first write completes, or may repeat
        // the last payload number.
        ASSERT_GE(gen, lastSeen);
        lastSeen = gen;
    }
    // At least one round must have seen a complete write, or the checks in the loop have proved
    // nothing.
    EXPECT_GT(lastSeen, 0);
    // No temporary file survives as a store, and the folder holds one store.
    fw::resetSingletonsForTesting();
    CapturedLog log;
    openStore();
    EXPECT_TRUE(log.lines.empty());
}

namespace {

// Gives an empty string when the file cannot be opened.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// What an unreadable store leaves behind: the run starts empty, says why once,
// never writes, and moves nothing aside.
void expectLeftAloneAndNotWritten(CapturedLog& log) {
    // The caller must already be capturing the log, since the one expected line is written during
    // this call.
    auto& s = openStore();
    EXPECT_FALSE(s.hasProperty("k"));
    s.save("a", 1);
    s.save("b", 2);
    s.flush();
    EXPECT_EQ(s.read("b"), fw::Value(2)) << "the run plays on in memory";
    // Two saves and a flush have run by now, so a single line shows that the reason is not
    // repeated for each skipped write.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("it is left as it is and this run plays without saving"), std::string::npos)
        << log.lines[0];
    EXPECT_TRUE(s.readOnlyReason().has_value());
    for (auto& e : std::filesystem::directory_iterator(platform::DataDirectory::path())) {
        EXPECT_FALSE(e.path().filename().string().starts_with("mahjong.json.corrupt-")) << e.path();
        EXPECT_FALSE(e.path().filename().string().starts_with("mahjong.json.tmp-")) << e.path();
    }
}

}  // namespace

// Not damaged, only unreadable: the records in it are there for a later run.
TEST(DefaultLocalStorage, AFolderOrAFifoInTheFilesPlaceIsLeftAloneWithoutBlocking) {
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        fw::resetSingletonsForTesting();
        std::filesystem::remove_all(storeFile());
        if (fifo) {
            // Opening a FIFO for reading normally blocks until a writer turns up, so a store that
            // just opened the path would hang here.
            ASSERT_EQ(mkfifo(storeFile().c_str(), 0644), 0);
        } else {
            std::filesystem::create_directory(storeFile());
        }
        CapturedLog log;
        expectLeftAloneAndNotWritten(log);
        EXPECT_EQ(std::filesystem::is_fifo(storeFile()), fifo);
        EXPECT_EQ(std::filesystem::is_directory(storeFile()), !fifo);
    }
    std::filesystem::remove_all(storeFile());
}

TEST(DefaultLocalStorage, AFileWithoutReadPermissionIsLeftAloneAndNotWritten) {
    const std::string records = R"({"NORMAL_GAMES_RESULT":{"0":95}})";
    std::ofstream(storeFile()) << records;
    std::filesystem::permissions(storeFile(), std::filesystem::perms::none);
    // Permissions bind only an unprivileged process: as root, the check runs
    // as nobody, on a folder nobody may write in.
    std::filesystem::permissions(platform::DataDirectory::path(), std::filesystem::perms::all);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first, because after setuid() the process may no longer change
        // it. Exit code 2 means this set-up failed, 1 a failed expectation.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        fw::resetSingletonsForTesting();
        CapturedLog log;
        expectLeftAloneAndNotWritten(log);
        // Failures recorded in the child stay in its own memory, so the exit code carries them to
        // the parent. _exit() also keeps the child from running the remaining tests.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Read permission has to come back before contentOf() can compare the records.
    std::filesystem::permissions(storeFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(contentOf(storeFile()), records) << "the file is where it was, as it was";
}

// Two processes on one folder: the second reads the first one's records but
// never writes over them, nor removes the temporary file of a write in flight.
TEST(DefaultLocalStorage, ASecondProcessOnTheFolderReadsButNeverWrites) {
    // The ready pipe tells the parent that record1 and the half-written file are in place; the
    // done pipe tells the child that the parent has finished checking.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    // The name follows the store's own pattern for temporary files, so a clearing step at start-up
    // would pick it up.
    const auto inFlight = platform::DataDirectory::path() / "mahjong.json.tmp-424242";
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        fw::resetSingletonsForTesting();
        auto& s = openStore();
        s.save("record1", 95);
        std::ofstream(inFlight) << "{\"half";
        char byte = 1;
        // The child waits in read() with its store open, so it holds the folder during all of the
        // parent's checks.
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(2);
        // Saved after the second process has tried to write, this shows that the first one still
        // owns the folder.
        s.save("record2", 60);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    {
        fw::resetSingletonsForTesting();
        CapturedLog log;
        auto& second = openStore();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("another instance of the game is using the data folder"), std::string::npos);
        EXPECT_EQ(second.read("record1"), fw::Value(95));
        EXPECT_TRUE(std::filesystem::exists(inFlight)) << "the first one's write in flight is untouched";
        const std::string before = contentOf(storeFile());
        // This value stays in the second process's memory, which is why it is missing after the
        // restart below.
        second.save("mine", 1);
        second.flush();
        EXPECT_EQ(contentOf(storeFile()), before);
        EXPECT_EQ(log.lines.size(), 1u) << "said once";
    }
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    // With the first one gone, the next process owns the folder again.
    CapturedLog log;
    // restart() also replaces the parent's own instance, which was opened while the folder was
    // taken.
    auto& again = restart();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(again.read("record1"), fw::Value(95));
    EXPECT_EQ(again.read("record2"), fw::Value(60));
    EXPECT_FALSE(again.hasProperty("mine"));
    EXPECT_FALSE(std::filesystem::exists(inFlight)) << "a dead writer's temporary file is cleared";
}

TEST(DefaultLocalStorage, FlushWritesMapsChangedInPlaceAndLeavingTheForegroundFlushes) {
    auto& s = openStore();
    s.save("stats", fw::Value::map());
    (*s.read("stats").asMap())["games"] = 3;
    // No save() or flush() follows the change to 3, so only the switch to inactive can have
    // brought it to disk.
    platform::AppLifecycle::getInstance().setActive(false);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(storeFile()))["stats"]["games"], 3);
    (*s.read("stats").asMap())["games"] = 4;
    s.flush();
    EXPECT_EQ(restart().read("stats").get("games"), fw::Value(4));
}

// Numbers written longer than they were read made a store the loader had
// taken one it then refused: what is written is read back, records and all.
TEST(DefaultLocalStorage, AStoreAtTheReadersBoundIsWrittenBackAndReadAgain) {
    // Each 8e15 takes 5 bytes with its comma. Written out as 8000000000000000 it would take 17,
    // and the file would grow to more than three times the bound.
    std::string text = R"({"k":[8e15)";
    while (text.size() + 100 < platform::JsonFileStore::MAX_FILE_BYTES) text += ",8e15";
    // The loop stops about 100 bytes below the bound, which leaves room for this ending and for
    // the record saved later.
    text += "]}";
    std::ofstream(storeFile()) << text;
    auto& s = openStore();
    const std::size_t count = s.read("k").asList()->size();
    s.save("record", 95);
    // The new entry, a comma followed by "record":95, is 12 characters, so 20 leaves a small
    // margin but no room for longer numbers.
    EXPECT_LE(contentOf(storeFile()).size(), text.size() + 20);
    auto& again = restart();
    EXPECT_EQ(again.read("record"), fw::Value(95));
    ASSERT_TRUE(again.read("k").isList());
    EXPECT_EQ(again.read("k").asList()->size(), count);
}

// What the player is told: why saves are not kept now, cleared once they are.
TEST(DefaultLocalStorage, TheSavingProblemLastsAsLongAsSavesFail) {
    // The path is fetched while the folder still exists, as the test then puts a file in its
    // place.
    auto dir = platform::DataDirectory::path();
    auto& s = openStore();
    s.save("a", 1);
    EXPECT_FALSE(s.savingProblem().has_value());
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a folder";
    CapturedLog log;
    s.save("b", 2);
    // Which errno a file in the folder's place gives depends on the file system.
    const auto reason = s.savingProblem();
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(*reason == "the data folder cannot be written" || *reason == "the data folder is read-only") << *reason;
    s.save("b", 3);
    EXPECT_EQ(s.savingProblem(), reason);
    // take() also empties the log, so the later count covers only what is said once saving works
    // again.
    EXPECT_EQ(log.take().size(), 1u) << "said once for the cause";
    std::filesystem::remove(dir);
    s.save("c", 3);
    EXPECT_FALSE(s.savingProblem().has_value());
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("written again"), std::string::npos);
}

TEST(DefaultLocalStorage, TheStoreTextIsCompactJsonCutShortOnlyPastItsBound) {
    // The keys are given as b, a, s and come out in alphabetical order; none becomes null and the
    // GameState becomes {}.
    fw::Map map{{"b", fw::Value::list({1, "x", true, fw::Value()})},
                {"a", fw::Value::map({{"c", 2.5}, {"d", fw::Value::map()}})},
                {"s", fw::Value(std::make_shared<fw::GameState>())}};
    const std::string text = R"({"a":{"c":2.5,"d":{}},"b":[1,"x",true,null],"s":{}})";
    EXPECT_EQ(fw::mapToText(map, 1000), text);
    // A text exactly as long as the bound is still complete.
    EXPECT_EQ(fw::mapToText(map, text.size()), text);
    // A cut text is longer than the bound, so a caller can tell from its size that the limit was
    // passed, yet shorter than the full text because the writing stopped early.
    EXPECT_GT(fw::mapToText(map, 10).size(), 10u);
    EXPECT_LT(fw::mapToText(map, 10).size(), text.size());
}
