#include "platform/files/JsonFileStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/files/DataDirectory.h"
#include "support/CapturedLog.h"

namespace {

namespace fs = std::filesystem;
using platform::JsonFileStore;
using test::CapturedLog;

fs::path folder() { return platform::DataDirectory::path(); }
fs::path storeFile() { return folder() / "mahjong.json"; }

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

nlohmann::json stored() { return nlohmann::json::parse(contentOf(storeFile()), nullptr, false); }

std::set<std::string> namesStartingWith(const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix)) names.insert(name);
    }
    return names;
}

// Another process of the game on the same folder: opens the store, writes
// {"first":1}, and after the test's go writes {"first":1,"later":1},
// answering whether that write was made; it keeps the store (and its lock)
// until told to end.
class FirstInstance {
public:
    FirstInstance() {
        if (pipe(_toChild) != 0 || pipe(_fromChild) != 0) throw std::runtime_error("pipe");
        _pid = fork();
        if (_pid == 0) {
            JsonFileStore store(folder(), "mahjong");
            store.load();
            char byte = store.write(R"({"first":1})") ? 0 : 1;
            if (::write(_fromChild[1], &byte, 1) != 1 || ::read(_toChild[0], &byte, 1) != 1) _exit(2);
            byte = store.write(R"({"first":1,"later":1})") ? 0 : 1;
            if (::write(_fromChild[1], &byte, 1) != 1 || ::read(_toChild[0], &byte, 1) != 1) _exit(2);
            _exit(0);
        }
    }
    ~FirstInstance() {
        end();
        for (int fd : {_toChild[0], _toChild[1], _fromChild[0], _fromChild[1]}) close(fd);
    }
    // Whether its last write was made.
    bool wrote() {
        char byte = 0;
        return ::read(_fromChild[0], &byte, 1) == 1 && byte == 1;
    }
    bool writeAgain() {
        char byte = 1;
        return ::write(_toChild[1], &byte, 1) == 1 && wrote();
    }
    void end() {
        if (_pid <= 0) return;
        char byte = 1;
        (void)!::write(_toChild[1], &byte, 1);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    int _toChild[2]{}, _fromChild[2]{};
    pid_t _pid = -1;
};

struct Bypass {
    const char* name;
    std::function<void()> meanwhile;  // done to the folder while the first instance runs
    bool secondStarts;                // a second instance then opens and writes {"mine":1}
    bool firstWritesAgain;
    nlohmann::json finally;  // what the file holds in the end
};
void PrintTo(const Bypass& c, std::ostream* os) { *os << c.name; }

class OneWriterLock : public ::testing::TestWithParam<Bypass> {};

// Whatever is done to the lock file or the folder while an instance runs,
// the two instances never both write: the last writer would win.
TEST_P(OneWriterLock, KeepsGuardingTheFolderThatIsWritten) {
    const Bypass& c = GetParam();
    FirstInstance first;
    ASSERT_TRUE(first.wrote());
    c.meanwhile();
    std::optional<JsonFileStore> second;
    if (c.secondStarts) {
        second.emplace(folder(), "mahjong");
        nlohmann::json records = second->load();
        records["mine"] = 1;
        EXPECT_FALSE(second->write(records.dump()).has_value()) << "the second instance holds the folder now";
    }
    EXPECT_EQ(first.writeAgain(), c.firstWritesAgain);
    if (!c.secondStarts) {
        // The first one still holds the folder it writes to.
        CapturedLog log;
        JsonFileStore late(folder(), "mahjong");
        late.load();
        const auto refused = late.write(nlohmann::json({{"mine", 1}}).dump());
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->reason, "another copy of the game is open");
    }
    first.end();
    EXPECT_EQ(stored(), c.finally);
}

INSTANTIATE_TEST_SUITE_P(
    Bypasses, OneWriterLock,
    ::testing::Values(
        Bypass{"LockFileDeletedThenASecondInstance", [] { fs::remove(folder() / "mahjong.lock"); }, true, false,
               {{"first", 1}, {"mine", 1}}},
        Bypass{"LockFileDeletedAndNoSecondInstance", [] { fs::remove(folder() / "mahjong.lock"); }, false, true,
               {{"first", 1}, {"later", 1}}},
        Bypass{"FolderDeletedAndMadeAgainThenASecondInstance",
               [] {
                   fs::remove_all(folder());
                   fs::create_directory(folder());
               },
               true, false, {{"mine", 1}}},
        Bypass{"FolderMadeAgainAndWrittenByAnotherProgram",
               [] {
                   fs::remove_all(folder());
                   fs::create_directory(folder());
                   std::ofstream(storeFile()) << R"({"other":1})";
               },
               false, false, {{"other", 1}}},
        Bypass{"FolderDeletedAndMadeAgainEmpty",
               [] {
                   fs::remove_all(folder());
                   fs::create_directory(folder());
               },
               false, true, {{"first", 1}, {"later", 1}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JsonFileStore, ALockThatCannotBeTakenMeansNoWriteUntilItCan) {
    fs::create_directory(folder() / "mahjong.lock");
    CapturedLog log;
    JsonFileStore store(folder(), "mahjong");
    store.load();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot take the lock"), std::string::npos) << log.lines[0];
    const auto refused = store.write(nlohmann::json({{"k", 1}}).dump());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->reason, "the data folder cannot be written");
    EXPECT_FALSE(fs::exists(storeFile()));

    fs::remove(folder() / "mahjong.lock");
    EXPECT_FALSE(store.write(nlohmann::json({{"k", 2}}).dump()).has_value());
    EXPECT_EQ(stored(), (nlohmann::json{{"k", 2}}));
}

// What the writer writes, the reader takes back: a save that would pass the
// reader's bound is refused, and the file keeps the last good store.
TEST(JsonFileStore, AStoreLargerThanTheReaderTakesIsNotWritten) {
    JsonFileStore store(folder(), "mahjong");
    store.load();
    ASSERT_FALSE(store.write(nlohmann::json({{"k", 1}}).dump()).has_value());
    const auto refused = store.write(nlohmann::json({{"k", std::string(JsonFileStore::MAX_FILE_BYTES, 'x')}}).dump());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->reason, "the records are too large");
    EXPECT_EQ(stored(), (nlohmann::json{{"k", 1}}));
    EXPECT_TRUE(namesStartingWith("mahjong.json.tmp-").empty());
}

// A link planted under any name the writer used to take is neither followed
// nor replaced.
TEST(JsonFileStore, TheTemporaryFileIsANewFileNeverALinkFollowed) {
    JsonFileStore store(folder(), "mahjong");
    store.load();
    const fs::path victim = folder() / "victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, folder() / ("mahjong.json.tmp-" + std::to_string(getpid())));
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(store.write(nlohmann::json({{"k", i}}).dump()).has_value());
        EXPECT_EQ(stored(), (nlohmann::json{{"k", i}}));
    }
    EXPECT_EQ(contentOf(victim), "precious");
    EXPECT_EQ(namesStartingWith("mahjong.json.tmp-").size(), 1u) << "only the planted link";
}

// The clock gives the same millisecond again (or was set back): no damaged
// file goes over another, and only the newest few are kept.
TEST(JsonFileStore, DamagedFilesKeptAsideAreNeverOverwrittenAndOnlyTheNewestAreKept) {
    for (long long start : {5000LL, 9000LL}) {
        SCOPED_TRACE(start);
        for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
        long long now = start;
        std::vector<std::string> removedLines;
        const std::size_t opened = JsonFileStore::KEPT_ASIDE + 3;
        for (std::size_t i = 0; i < opened; ++i) {
            std::ofstream(storeFile()) << "damaged " << i;
            CapturedLog log;
            // The first start: the same millisecond every time; the second:
            // a clock going backwards.
            JsonFileStore store(folder(), "mahjong", [&] { return start == 5000 ? now : now - 10 * (long long)i; });
            EXPECT_TRUE(store.load().empty());
            for (const auto& line : log.lines) {
                if (line.find("removed") != std::string::npos) removedLines.push_back(line);
            }
        }
        const auto kept = namesStartingWith("mahjong.json.corrupt-");
        ASSERT_EQ(kept.size(), JsonFileStore::KEPT_ASIDE);
        std::set<std::string> contents;
        for (const auto& name : kept) contents.insert(contentOf(folder() / name));
        EXPECT_EQ(contents.size(), kept.size()) << "no file went over another";
        EXPECT_EQ(removedLines.size(), opened - JsonFileStore::KEPT_ASIDE);
        // Numbered in the order they came, whatever the clock said: the last
        // ones are kept.
        for (std::size_t i = opened - JsonFileStore::KEPT_ASIDE; i < opened; ++i) {
            EXPECT_TRUE(contents.count("damaged " + std::to_string(i))) << i;
        }
        const std::string oldestLeft = "mahjong.json.corrupt-" + std::to_string(start) + "-2";
        EXPECT_NE(removedLines.back().find(oldestLeft), std::string::npos) << removedLines.back();
    }
}

// A save of the text last written, to a file nobody touched since, does
// nothing; a file replaced behind the store's back is written again.
TEST(JsonFileStore, AnUnchangedSaveIsSkippedUnlessTheFileWasReplaced) {
    JsonFileStore store(folder(), "mahjong");
    store.load();
    ASSERT_FALSE(store.write(nlohmann::json({{"k", 1}}).dump()).has_value());
    struct stat before {};
    ::stat(storeFile().c_str(), &before);
    ASSERT_FALSE(store.write(nlohmann::json({{"k", 1}}).dump()).has_value());
    struct stat after {};
    ::stat(storeFile().c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);

    std::ofstream(storeFile()) << R"({"edited":true})";
    ASSERT_FALSE(store.write(nlohmann::json({{"k", 1}}).dump()).has_value());
    EXPECT_EQ(stored(), (nlohmann::json{{"k", 1}}));
}

}  // namespace
