#pragma once
// How a layout plays under the game's random deal, measured over a number of
// deals: each deal is made by the game's board model (MahjongBoard) as a
// level start makes it (the shuffled faces handed to the anchors, then
// re-dealt until a move exists), then solved by perfect play (LevelSolver)
// and played through on the board model by a casual player, who takes a
// random one of the matching free pairs each turn and asks for the board's
// re-deal whenever no pair is left but two or more tiles are free.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct LevelDeal {
    int total = 0;
    // Both absent for the pair-cycling deal.
    std::optional<int> numberOfTiles, numberOfPairs;

    // "<total> <faces> <copies>" or "<total> pairs", as assets/levels/deals.txt has it.
    static LevelDeal parse(const std::string& text);
};

struct LevelFigures {
    int deals = 0;
    int tiles = 0;
    int freeAtStart = 0;   // free tiles of the layout itself
    int cleared = 0;       // deals that perfect play clears
    int unknown = 0;       // deals the solver gave up on (not counted as cleared)
    int casualCleared = 0; // casual games that emptied the board
    int casualFailed = 0;  // casual games ending with tiles left and at most one free
    long casualRedeals = 0;

    double freeShare() const { return tiles == 0 ? 0 : static_cast<double>(freeAtStart) / tiles; }
    double clearedShare() const { return deals == 0 ? 0 : static_cast<double>(cleared) / deals; }
    double failedShare() const { return deals == 0 ? 0 : static_cast<double>(casualFailed) / deals; }
    // Re-deals over all casual games per casual game cleared; infinite when
    // none is cleared.
    double redealsPerClear() const {
        if (casualCleared == 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(casualRedeals) / casualCleared;
    }
};

// What every layout of the catalogue must meet (tools/levels/measure.py
// holds the same numbers for the generator), and what the medians over the
// catalogue must meet.
struct LevelBounds {
    static constexpr double MIN_CLEARED = 0.75;
    static constexpr double MAX_REDEALS_PER_CLEAR = 8;
    static constexpr double MAX_FAILED = 0.20;
    static constexpr double MIN_FREE = 0.20;
    static constexpr double MEDIAN_CLEARED = 0.90;
    static constexpr double MEDIAN_REDEALS_PER_CLEAR = 3;
    static constexpr double MEDIAN_FAILED = 0.08;

    static bool meets(const LevelFigures& f) {
        return f.clearedShare() >= MIN_CLEARED && f.redealsPerClear() <= MAX_REDEALS_PER_CLEAR &&
               f.failedShare() <= MAX_FAILED && f.freeShare() >= MIN_FREE;
    }
};

struct MeasureOptions {
    int deals = 200;
    std::uint64_t seed = 18;
    long positionLimit = 30000;  // what the generator chooses designs with
    // Stop early once more deals than this are not cleared by perfect play
    // (negative: never): the generator has no use for the rest of the
    // figures of a design that already fell below its bound.
    int maxNotCleared = -1;
};

// Deal k of every layout draws from the same seeded stream, so figures are
// reproducible and designs are compared on equal terms.
LevelFigures measureLevel(const std::string& layoutText, const LevelDeal& deal, const MeasureOptions& options);

// The figures over the first n deals for each n of `counts` (ascending), in
// one pass: the first deals of a longer measure are the deals of a shorter one.
// Stopped early (MeasureOptions::maxNotCleared), the figures of the counts not
// reached have fewer deals than asked.
std::vector<LevelFigures> measureLevelPrefixes(const std::string& layoutText, const LevelDeal& deal,
                                               const MeasureOptions& options, const std::vector<int>& counts);

}  // namespace levels
