// The deal, pinned: seeded level starts and re-deals on layouts drawn here
// give boards whose hash is written down below, so any change to what a
// seed deals (the face lists, the shuffle, the re-deal, the winnable-deals
// policy's choice) fails here at once instead of showing later as other
// boards in a replayed script. The layouts are this test's own, so a new
// level catalogue leaves the values alone.
//
// When a change of the deal is meant, run this test and put the values it
// prints into GOLDEN.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongWinnableDealPolicy.h"
#include "platform/system/Fnv1a.h"

namespace {

// Three layers of 15, 6 and 1 tiles.
const std::vector<std::vector<std::string>> PYRAMID = {
    {"ABABABABAB", "CDCDCDCDCD", "ABABABABAB", "CDCDCDCDCD", "ABABABABAB", "CDCDCDCDCD"},
    {"..ABABAB..", "..CDCDCD..", "..ABABAB..", "..CDCDCD..", "..........", ".........."},
    {"...AB.....", "...CD.....", "..........", "..........", "..........", ".........."}};
// Two rows of 16 tiles side by side: only the four ends are free, so most
// deals show no move and a start re-deals.
const std::vector<std::vector<std::string>> FOUR_FREE = {
    {"ABABABABABABABABABABABABABABABAB", "CDCDCDCDCDCDCDCDCDCDCDCDCDCDCDCD",
     "ABABABABABABABABABABABABABABABAB", "CDCDCDCDCDCDCDCDCDCDCDCDCDCDCDCD"}};

struct Case {
    const char* name;
    const std::vector<std::vector<std::string>>* layout;
    int total;
    std::optional<int> faces, copies;
    bool winnable;
};

const Case CASES[] = {
    {"pyramid, pairs", &PYRAMID, 22, std::nullopt, std::nullopt, false},
    {"pyramid, 11 faces twice", &PYRAMID, 22, 11, 2, false},
    {"pyramid, pairs, winnable", &PYRAMID, 22, std::nullopt, std::nullopt, true},
    {"four free, pairs", &FOUR_FREE, 32, std::nullopt, std::nullopt, false},
    {"four free, 8 faces four times", &FOUR_FREE, 32, 8, 4, false},
};

// One per case, in order.
constexpr std::uint64_t GOLDEN[] = {
    0x43aa65a735b4c875ull,  // pyramid, pairs
    0x743538e865e282f9ull,  // pyramid, 11 faces twice
    0x727caef77bd80165ull,  // pyramid, pairs, winnable
    0x7b7efd4e34dd3d65ull,  // four free, pairs
    0x782a6fdde7c5ff91ull,  // four free, 8 faces four times
};

// Each text ends in a byte no text holds, so that moving a character from one
// text to the next changes the hash.
void mix(platform::Fnv1a& hash, const std::string& text) { hash.add(text).add(std::uint8_t{0xff}); }

// Level starts on seeds 1 to 8, each followed by a player's re-deal: the
// boards as their grids' texts (every cell holds its tile's id), hashed.
std::uint64_t dealHash(const Case& c) {
    const std::string layout = test::drawn(*c.layout).format();
    platform::Fnv1a hash;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // The engine's output is fixed by the standard, a distribution's is
        // not: the desktop and the web must hash alike.
        auto engine = std::make_shared<std::mt19937>(seed);
        const fw::ArrayUtility::UniformRandom random = [engine] { return (*engine)() / 4294967296.0; };
        mj::MahjongBoard board;
        // A clock that stands still: only the policy's count bounds a run.
        if (c.winnable) {
            board.setDealPolicy(std::make_unique<mj::MahjongWinnableDealPolicy>([] { return true; }, [] { return 0; }));
        }
        board.newLevel();
        board.start({layout, c.total, c.faces, c.copies}, random);
        mix(hash, board.layoutDetail().format());
        board.redeal(true, random);
        mix(hash, board.layoutDetail().format());
    }
    return hash.value();
}

}  // namespace

TEST(MahjongDealGolden, SeededStartsAndRedealsDealTheBoardsWrittenDown) {
    static_assert(std::size(CASES) == std::size(GOLDEN));
    std::string now;
    bool changed = false;
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        const std::uint64_t hash = dealHash(CASES[i]);
        char line[64];
        std::snprintf(line, sizeof line, "    0x%016llxull,  // %s\n", static_cast<unsigned long long>(hash), CASES[i].name);
        now += line;
        if (hash != GOLDEN[i]) {
            changed = true;
            ADD_FAILURE() << "The deal changed: " << CASES[i].name;
        }
    }
    if (changed) {
        ADD_FAILURE() << "A seed deals other boards than before. If that is meant, replace GOLDEN in "
                         "tests/mahjong/board/MahjongDealGoldenTest.cpp by:\n"
                      << now;
    }
}
