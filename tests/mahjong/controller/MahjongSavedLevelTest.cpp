// A level in progress kept across runs: the board it rebuilds is the board
// that was saved, undo included, and every stored value that is not such a
// level (stale, damaged, hostile) is refused before anything is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "support/CapturedLog.h"
#include "support/OpenStore.h"
#include "support/SeededRandom.h"

using test::seeded;

namespace {

using mj::MahjongBoard;
using mj::MahjongSavedLevel;

// The members are filled by position, so the order here has to follow the order in which
// MahjongDealSpec declares them.
mj::MahjongDealSpec deal(const mj::MahjongLevel& level) {
    return {level.levelDetail, level.totalNumberOfTiles, level.numberOfTiles, level.numberOfPairs};
}

// Removes the first matching pair of free tiles, as a hint shows it.
void playPair(MahjongBoard& board) {
    // hint() does the search, and the two marked records are then collected by id. The marks are a
    // state of the board, so they are read before removePair() changes it.
    board.hint();
    ASSERT_TRUE(board.isNextMovePossible());
    std::vector<std::string> hinted;
    for (const auto& [id, record] : board.tiles().records()) {
        if (board.isHint(id)) hinted.push_back(id.text());
    }
    // A failed ASSERT leaves this helper but not the test that called it. It keeps hinted[0] and
    // hinted[1] from being read when they are not there.
    ASSERT_EQ(hinted.size(), 2u);
    board.removePair(hinted[0], hinted[1]);
}

// A RACE level part played: pairs removed before and after a re-deal, an
// undo, a tile selected.
struct Played {
    MahjongBoard board;
    MahjongSavedLevel saved;
};

// The fixed seeds 7 and 8 give the same board at each call. Three pairs are removed before the
// re-deal and three after it, and one is undone, so five pairs are left in the history, three of
// them from before the re-deal.
std::unique_ptr<Played> played() {
    auto p = std::make_unique<Played>();
    const std::string mode(mj::MahjongGameModes::RACE);
    const int level = 3;
    p->board.newLevel();
    p->board.start(deal(mj::MahjongLevels::LEVELS(mode).at(level)), seeded(7));
    for (int i = 0; i < 3; ++i) playPair(p->board);
    p->board.redeal(true, seeded(8));
    for (int i = 0; i < 3; ++i) playPair(p->board);
    p->board.undo();
    const auto free = std::find_if(p->board.tiles().records().begin(), p->board.tiles().records().end(),
                                   [](const auto& entry) { return entry.second.enabled; });
    // Selects the first enabled tile in the order of the records. The selection has to be of a
    // free tile, since a saved level with any other is refused.
    p->board.select(free->first);
    // The snapshot is taken last, so that it holds the selection too. The clock of 137 seconds is
    // within the 300 that a RACE level allows.
    p->saved = {mode, level, 137, p->board.snapshot()};
    return p;
}

// Both helpers return references into the given value, so the cases below change the stored form
// in place. They require the value to be a map, and the field to be a list.
fw::Map& fields(fw::Value& value) { return *value.asMap(); }
fw::List& numbers(fw::Value& value, const char* field) { return *fields(value)[field].asList(); }

}  // namespace

TEST(MahjongSavedLevel, ReadsBackAndRebuildsTheBoardItWasSavedFrom) {
    const auto p = played();
    const MahjongSavedLevel read = MahjongSavedLevel::fromValue(p->saved.toValue());
    EXPECT_EQ(read, p->saved);

    MahjongBoard again;
    // The layout comes from the catalogue, found by the mode and level that were read. The saved
    // board supplies the tiles, the history, the selection and the flags.
    again.restore(mj::MahjongLayoutDetail::parse(read.catalogueLevel().levelDetail), read.board);
    EXPECT_EQ(again.layoutDetail(), p->board.layoutDetail());
    EXPECT_EQ(again.enabledTiles().size(), p->board.enabledTiles().size());
    for (const auto& [id, record] : p->board.tiles().records()) {
        EXPECT_EQ(again.tile(id).enabled, record.enabled) << id.text();
        EXPECT_EQ(again.isSelected(id), p->board.isSelected(id)) << id.text();
    }
    EXPECT_FALSE(again.levelCompletedWithoutShuffle());
    EXPECT_FALSE(again.levelCompletedWithoutUndo());

    // Undo steps back over the moves made before the save, in their order,
    // with the faces they had then (those before the re-deal too).
    while (!p->board.history().empty()) {
        const auto expected = p->board.undo();
        const auto got = again.undo();
        ASSERT_EQ(got.added.size(), 2u);
        EXPECT_EQ(got.added[0].text(), expected.added[0].text());
        EXPECT_EQ(got.added[1].text(), expected.added[1].text());
    }
    EXPECT_TRUE(again.history().empty());
    EXPECT_EQ(again.snapshot().tiles.size(), p->board.snapshot().tiles.size());
}

TEST(MahjongSavedLevel, KeepsTheHintMarksAndAFreshBoardsFlags) {
    MahjongBoard board;
    board.newLevel();
    board.start(deal(mj::MahjongLevels::LEVELS(mj::MahjongGameModes::MEMORY).at(0)), seeded(3));
    // A hint is the one thing done on this board. No pair is removed and nothing is re-dealt, so
    // both flags have to come back still set.
    board.hint();
    const MahjongSavedLevel saved{std::string(mj::MahjongGameModes::MEMORY), 0, 10, board.snapshot()};
    ASSERT_TRUE(saved.board.hint);
    MahjongBoard again;
    again.restore(mj::MahjongLayoutDetail::parse(saved.catalogueLevel().levelDetail),
                  MahjongSavedLevel::fromValue(saved.toValue()).board);
    for (const auto& [id, record] : board.tiles().records()) EXPECT_EQ(again.isHint(id), board.isHint(id)) << id.text();
    EXPECT_TRUE(again.levelCompletedWithoutShuffle());
    EXPECT_TRUE(again.levelCompletedWithoutUndo());

    // Outside RACE the clock may run up to what it shows, 99:59:59.
    MahjongSavedLevel longest = saved;
    // The limit itself is accepted and one second more is refused.
    longest.seconds = MahjongSavedLevel::MAX_SECONDS;
    EXPECT_EQ(MahjongSavedLevel::fromValue(longest.toValue()), longest);
    ++longest.seconds;
    EXPECT_THROW(MahjongSavedLevel::fromValue(longest.toValue()), std::invalid_argument);
}

// Each case spoils the stored form of a good saved level in one way.
TEST(MahjongSavedLevel, RefusesEveryValueThatIsNoLevelOfThisCatalogue) {
    const auto p = played();
    const auto& board = p->saved.board;
    // A tile on the board that no free tile leaves free: at no time of the
    // play could it have been removed.
    const auto blocked = std::find_if(board.tiles.begin(), board.tiles.end(), [&](const auto& t) {
        return !p->board.tile(mj::MahjongTileId(t.face, t.layer, t.row, t.column).text()).enabled;
    });
    ASSERT_NE(blocked, board.tiles.end());
    // The stored tiles are one flat list with four numbers for each: face, layer, row and column.
    // Tile number 2 therefore starts at entry 8.
    const std::size_t blockedAt = static_cast<std::size_t>(blocked - board.tiles.begin()) * 4;

    // reason is a part of the message expected from the refusal. It shows that the value was
    // turned down for the fault put into it and not for some other one.
    struct Case {
        const char* name;
        const char* reason;
        std::function<void(fw::Value&)> spoil;
    };
    const std::vector<Case> cases{
        {"not a map", "not a map", [](fw::Value& v) { v = fw::Value::list({v}); }},
        {"another version", "another version", [](fw::Value& v) { fields(v)["version"] = 2; }},
        {"no mode", "an unknown mode", [](fw::Value& v) { fields(v).erase("mode"); }},
        {"an unknown mode", "an unknown mode", [](fw::Value& v) { fields(v)["mode"] = "EASY"; }},
        {"a level past the catalogue", "the level: out of range", [](fw::Value& v) { fields(v)["level"] = 400; }},
        {"a negative level", "the level: out of range", [](fw::Value& v) { fields(v)["level"] = -1; }},
        {"a fractional level", "the level: out of range", [](fw::Value& v) { fields(v)["level"] = 3.5; }},
        {"a level as text", "the level: not a number", [](fw::Value& v) { fields(v)["level"] = "3"; }},
        {"a changed layout", "layout has changed", [](fw::Value& v) { fields(v)["layout"] = "144:0000000000000000"; }},
        {"another level's layout", "layout has changed", [](fw::Value& v) { fields(v)["level"] = 4; }},
        {"a negative clock", "the clock: out of range", [](fw::Value& v) { fields(v)["seconds"] = -1; }},
        {"a RACE clock past its time", "the clock: out of range", [](fw::Value& v) { fields(v)["seconds"] = 301; }},
        {"a clock that is not a number", "the clock: not a number", [](fw::Value& v) { fields(v)["seconds"] = fw::Value(); }},
        {"a clock of infinity", "the clock: out of range", [](fw::Value& v) { fields(v)["seconds"] = std::numeric_limits<double>::infinity(); }},
        {"tiles cut short", "the tiles: a wrong length", [](fw::Value& v) { numbers(v, "tiles").pop_back(); }},
        {"a tile missing", "a place of the layout without a tile", [](fw::Value& v) { numbers(v, "tiles").resize(numbers(v, "tiles").size() - 4); }},
        {"tiles not a list", "the tiles: not a list", [](fw::Value& v) { fields(v)["tiles"] = "T1P0,0,0"; }},
        {"a tile as text", "a tile: not a number", [](fw::Value& v) { numbers(v, "tiles")[0] = "1"; }},
        {"a face of 0", "a face out of range", [](fw::Value& v) { numbers(v, "tiles")[0] = 0; }},
        {"a face of 43", "a face out of range", [](fw::Value& v) { numbers(v, "tiles")[0] = 43; }},
        {"a tile off the layout", "a tile off the layout", [](fw::Value& v) { numbers(v, "tiles")[2] = numbers(v, "tiles")[2].asNumber() + 1; }},
        {"a tile far outside", "a tile off the layout", [](fw::Value& v) { numbers(v, "tiles")[3] = 2147483647.0; }},
        {"a place beyond an int", "a tile: out of range", [](fw::Value& v) { numbers(v, "tiles")[3] = 1e300; }},
        {"two tiles in one place", "two tiles in one place", [](fw::Value& v) {
             auto& t = numbers(v, "tiles");
             // Copies layer, row and column from entries 1 to 3 to entries 5 to 7. The second tile
             // keeps its face but now stands on the first.
             for (int i = 1; i < 4; ++i) t[4 + i] = t[i];
         }},
        {"more tiles than the layout has", "the tiles: a wrong length", [](fw::Value& v) {
             auto& t = numbers(v, "tiles");
             // Adds 800 entries, which is 200 whole tiles, so the list still divides by four and
             // it is the number of tiles that is wrong.
             t.insert(t.end(), 4 * 200, 1);
         }},
        {"a removed pair that does not match", "not a free matching pair", [](fw::Value& v) {
             auto& r = numbers(v, "removed");
             // The removed tiles are stored with four numbers each as well, so entries 0 and 4 are
             // the faces of the first pair. If the first is 1 the second becomes 2, otherwise it
             // becomes 1, so the two differ.
             r[4] = r[0].asNumber() == 1 ? 2 : 1;
         }},
        {"a removed pair that was never free", "not a free matching pair", [&](fw::Value& v) {
             // The blocked tile and the first removed tile of the second
             // half change places' roles: the blocked one is now removed.
             auto& t = numbers(v, "tiles");
             auto& r = numbers(v, "removed");
             // Swaps the places of the two tiles, so that each place is still used once. The tile
             // on the board then takes the removed tile's face, and the removed one takes its
             // partner's, which keeps the pair matching. What is left to refuse is that the place
             // was blocked.
             for (int i = 1; i < 4; ++i) std::swap(t[blockedAt + i], r[4 + i]);
             t[blockedAt] = r[4];
             r[4] = r[0];
         }},
        {"a removed list cut short", "the removed pairs: a wrong length", [](fw::Value& v) { numbers(v, "removed").pop_back(); }},
        {"a selection of three numbers", "the selected tile: a wrong length", [](fw::Value& v) { numbers(v, "selected").pop_back(); }},
        {"a selection of a blocked tile", "a selected tile that is not free", [&](fw::Value& v) {
             auto& s = numbers(v, "selected");
             auto& t = numbers(v, "tiles");
             // The selection names a tile that is on the board, with its right face and place, so
             // being blocked is the one thing wrong with it.
             for (int i = 0; i < 4; ++i) s[i] = t[blockedAt + i];
         }},
        {"a hint that is not a pair", "the hint: a wrong length", [](fw::Value& v) { fields(v)["hint"] = fw::Value::list({1, 0, 0, 0}); }},
        {"a flag as a number", "the without-undo flag: not a boolean", [](fw::Value& v) { fields(v)["withoutUndo"] = 1; }},
        {"a truncated value", "the without-shuffle flag: not a boolean", [](fw::Value& v) { fields(v).erase("withoutShuffle"); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly made value, so the damage of one does not carry over to
        // the next.
        fw::Value value = p->saved.toValue();
        c.spoil(value);
        try {
            MahjongSavedLevel::fromValue(value);
            // This line is reached when fromValue() accepts the spoilt value. ADD_FAILURE()
            // records that and lets the remaining cases run.
            ADD_FAILURE() << c.name << ": taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(MahjongSavedLevelStore, DiscardsABadLevelWithOneLineAndTouchesNothingElse) {
    auto storage = test::openStore();
    // An unrelated entry is stored first, so that the end of the test can show that discarding the
    // level leaves it as it was.
    storage->save(mj::MahjongProperty::NORMAL_GAMES_RESULT, fw::Value::map({{"0", 42}}));
    mj::MahjongSavedLevelStore store(*storage);
    EXPECT_FALSE(store.read());

    const auto p = played();
    store.save(p->saved);
    EXPECT_EQ(store.read(), p->saved);

    fw::Value spoilt = p->saved.toValue();
    fields(spoilt)["tiles"] = fw::Value::list({43, 0, 0, 0});
    // The damaged value is written straight to the storage, because the store's own save() takes a
    // level and not a raw value.
    storage->save(mj::MahjongProperty::SAVED_LEVEL, spoilt);
    // The capture starts just before the bad level is read, so the single line counted below comes
    // from that read.
    test::CapturedLog log;
    EXPECT_FALSE(store.read());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("saved level"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(storage->read(mj::MahjongProperty::SAVED_LEVEL).isNone());
    // The first read removed the entry, so this one finds nothing stored. It returns no level and
    // adds no second line to the log.
    EXPECT_FALSE(store.read());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(storage->read(mj::MahjongProperty::NORMAL_GAMES_RESULT), fw::Value::map({{"0", 42}}));
}
