/*
 * Turns a level in progress into a store value and back. Writing flattens the board into lists of
 * numbers and adds a fingerprint of the catalogue's layout. Reading goes from the version to the
 * mode, the level, the layout and then the board, because each step supplies the limits for the
 * next. A bad part ends the reading with std::invalid_argument, and the last step rebuilds the
 * board from the result as a trial.
 */
#include "mahjong/controller/store/MahjongSavedLevel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "platform/system/Fnv1a.h"

namespace mj {

namespace {

namespace Field {
// Both directions use these keys, so a level reads back only under the keys it was written with.
constexpr const char* VERSION = "version";
constexpr const char* MODE = "mode";
constexpr const char* LEVEL = "level";
constexpr const char* LAYOUT = "layout";
constexpr const char* SECONDS = "seconds";
constexpr const char* TILES = "tiles";
constexpr const char* REMOVED = "removed";
constexpr const char* SELECTED = "selected";
constexpr const char* HINT = "hint";
constexpr const char* WITHOUT_SHUFFLE = "withoutShuffle";
constexpr const char* WITHOUT_UNDO = "withoutUndo";
}  // namespace Field

// Tiles are kept as runs of four numbers (face, layer, row, column), pairs
// as runs of eight: compact, and read without a map per tile.
constexpr std::size_t TILE_NUMBERS = 4;

// What tells a layout apart: its text and its tile count, the same text on
// every build and platform.
std::string layoutFingerprint(const MahjongLevel& level) {
    const std::uint64_t hash = platform::Fnv1a().add(level.levelDetail).value();
    char text[32];
    // The hash is padded to 16 digits, so 144 tiles and a hash of 0x1f give
    // "144:000000000000001f". The longest text is 11 characters of count, a colon, 16 digits and
    // the end mark, 29 in all, which fits the 32.
    std::snprintf(text, sizeof text, "%d:%016llx", level.totalNumberOfTiles, static_cast<unsigned long long>(hash));
    return text;
}

// The type matters: MahjongSavedLevelStore::read catches std::invalid_argument and discards the
// value.
[[noreturn]] void refuse(const std::string& why) { throw std::invalid_argument(why); }

// Gives the value as an int if it is a whole number from least to most, both included. With limits
// 0 and 9, 9 passes while 9.5 and 10 are refused.
int wholeNumber(const fw::Value& value, const char* what, double least, double most) {
    if (!value.isNumber()) refuse(std::string(what) + ": not a number");
    const double d = value.asNumber();
    // Written as a negation so that NaN, which fails every comparison, is refused too. The range
    // is checked before the cast, because casting a double that an int cannot hold is undefined.
    if (!(d >= least && d <= most) || d != std::floor(d)) refuse(std::string(what) + ": out of range");
    return static_cast<int>(d);
}

// Gives a reference into the value, which must outlive it. An empty list passes, since 0 is a
// multiple of anything: with a multiple of 8 and at most 16, the lengths 0, 8 and 16 are accepted.
const fw::List& list(const fw::Value& value, const char* what, std::size_t multiple, std::size_t most) {
    if (!value.isList()) refuse(std::string(what) + ": not a list");
    const fw::List& items = *value.asList();
    if (items.size() % multiple != 0 || items.size() > most) refuse(std::string(what) + ": a wrong length");
    return items;
}

bool flag(const fw::Value& value, const char* what) {
    if (!value.isBool()) refuse(std::string(what) + ": not a boolean");
    return value.asBool();
}

// Places are checked against the layout later; here they only have to be
// numbers an int holds.
MahjongBoardSnapshot::Tile tileAt(const fw::List& numbers, std::size_t at, const char* what) {
    constexpr double most = std::numeric_limits<int>::max();
    return {wholeNumber(numbers[at], what, 0, most), wholeNumber(numbers[at + 1], what, 0, most),
            wholeNumber(numbers[at + 2], what, 0, most), wholeNumber(numbers[at + 3], what, 0, most)};
}

// The stored order of a tile's numbers: face 5 on layer 0, row 2, column 6 becomes 5, 0, 2, 6.
// tileAt reads them in this order, so the two must change together.
void append(fw::List& numbers, const MahjongBoardSnapshot::Tile& t) {
    numbers.insert(numbers.end(), {t.face, t.layer, t.row, t.column});
}

}  // namespace

// The level counts from 0 within its mode. fromValue calls this only after both have been checked.
const MahjongLevel& MahjongSavedLevel::catalogueLevel() const {
    return MahjongLevels::LEVELS(mode).at(static_cast<std::size_t>(level));
}

fw::Value MahjongSavedLevel::toValue() const {
    fw::List tiles;
    tiles.reserve(board.tiles.size() * TILE_NUMBERS);
    for (const auto& t : board.tiles) append(tiles, t);
    fw::List removed;
    removed.reserve(board.removed.size() * 2 * TILE_NUMBERS);
    // A pair takes eight numbers in a row, first tile then second, and pairs keep the order of the
    // snapshot; fromValue restores both orders.
    for (const auto& pair : board.removed) {
        append(removed, pair.first);
        append(removed, pair.second);
    }
    // Without a selected tile this stays a default value, which fromValue reads as no selection.
    // The hint works the same way.
    fw::Value selected;
    if (board.selected) {
        fw::List numbers;
        append(numbers, *board.selected);
        selected = fw::Value::list(std::move(numbers));
    }
    fw::Value hint;
    if (board.hint) {
        fw::List numbers;
        append(numbers, board.hint->first);
        append(numbers, board.hint->second);
        hint = fw::Value::list(std::move(numbers));
    }
    return fw::Value::map({{Field::VERSION, VERSION},
                           {Field::MODE, mode},
                           {Field::LEVEL, level},
                           {Field::LAYOUT, layoutFingerprint(catalogueLevel())},
                           {Field::SECONDS, seconds},
                           {Field::TILES, fw::Value::list(std::move(tiles))},
                           {Field::REMOVED, fw::Value::list(std::move(removed))},
                           {Field::SELECTED, selected},
                           {Field::HINT, hint},
                           {Field::WITHOUT_SHUFFLE, board.withoutShuffle},
                           {Field::WITHOUT_UNDO, board.withoutUndo}});
}

MahjongSavedLevel MahjongSavedLevel::fromValue(const fw::Value& value) {
    if (!value.isMap()) refuse("not a map");
    // Checked before the other fields, since their meaning depends on the version.
    if (value.get(Field::VERSION) != fw::Value(VERSION)) refuse("another version");
    MahjongSavedLevel saved;
    const fw::Value mode = value.get(Field::MODE);
    if (!mode.isText() || !MahjongGameModes::isMode(mode.asText())) refuse("an unknown mode");
    saved.mode = mode.asText();
    // The mode has to be known by now, as it decides which list of levels sets the limit: with 10
    // levels, 0 to 9 are accepted.
    saved.level = wholeNumber(value.get(Field::LEVEL), "the level", 0,
                              static_cast<double>(MahjongLevels::LEVELS(saved.mode).size()) - 1);
    const MahjongLevel& level = saved.catalogueLevel();
    // Tile places only make sense on the layout they were saved from, so a changed layout is
    // refused before a tile is read.
    if (value.get(Field::LAYOUT) != fw::Value(layoutFingerprint(level))) refuse("the level's layout has changed");
    // RACE is bound by its own time limit; for the other modes the limit is 359999 seconds, or
    // 99:59:59.
    const double most = saved.mode == MahjongGameModes::RACE ? MahjongGameModes::RACE_SECONDS : MAX_SECONDS;
    saved.seconds = wholeNumber(value.get(Field::SECONDS), "the clock", 0, most);

    // No list may hold more tiles than the layout has: a hostile length
    // costs nothing before it is refused.
    const std::size_t numbers = static_cast<std::size_t>(level.totalNumberOfTiles) * TILE_NUMBERS;
    const fw::List& tiles = list(value.get(Field::TILES), "the tiles", TILE_NUMBERS, numbers);
    for (std::size_t i = 0; i < tiles.size(); i += TILE_NUMBERS) saved.board.tiles.push_back(tileAt(tiles, i, "a tile"));
    // The same limit fits the pairs: a layout of 144 tiles allows 576 numbers, which is 144 tiles
    // of four or 72 pairs of eight.
    const fw::List& removed = list(value.get(Field::REMOVED), "the removed pairs", 2 * TILE_NUMBERS, numbers);
    for (std::size_t i = 0; i < removed.size(); i += 2 * TILE_NUMBERS) {
        saved.board.removed.push_back(
            {tileAt(removed, i, "a removed tile"), tileAt(removed, i + TILE_NUMBERS, "a removed tile")});
    }
    if (const fw::Value selected = value.get(Field::SELECTED); !selected.isNone()) {
        const fw::List& tile = list(selected, "the selected tile", TILE_NUMBERS, TILE_NUMBERS);
        // With multiple and maximum both 4, list lets through the lengths 0 and 4. The empty one
        // must stop here, or tileAt would read past the end.
        if (tile.empty()) refuse("the selected tile: a wrong length");
        saved.board.selected = tileAt(tile, 0, "the selected tile");
    }
    if (const fw::Value hint = value.get(Field::HINT); !hint.isNone()) {
        const fw::List& pair = list(hint, "the hint", 2 * TILE_NUMBERS, 2 * TILE_NUMBERS);
        // As for the selected tile: only 0 or 8 numbers get this far, and 0 would leave nothing to
        // read.
        if (pair.empty()) refuse("the hint: a wrong length");
        saved.board.hint = MahjongBoardSnapshot::Pair{tileAt(pair, 0, "a hint tile"), tileAt(pair, TILE_NUMBERS, "a hint tile")};
    }
    saved.board.withoutShuffle = flag(value.get(Field::WITHOUT_SHUFFLE), "the without-shuffle flag");
    saved.board.withoutUndo = flag(value.get(Field::WITHOUT_UNDO), "the without-undo flag");

    // The rules have the last word: the board must rebuild on the layout.
    MahjongBoard check;
    // This board is thrown away afterwards; it serves only to try the snapshot out.
    check.restore(MahjongLayoutDetail::parse(level.levelDetail), saved.board);
    if (check.outcome() == MahjongBoardOutcome::COMPLETED) refuse("a level already completed");
    return saved;
}

}  // namespace mj
