#pragma once
// How a layout plays under the game's random deal, measured over a number of
// deals: each deal is made as a level start makes it (the shuffled faces
// handed to the anchors, then re-dealt until a move exists), then solved by
// perfect play and played through by a casual player, who takes a random
// one of the matching free pairs each turn and asks for the game's re-deal
// whenever no pair is left but two or more tiles are free.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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

struct MeasureOptions {
    int deals = 200;
    std::uint64_t seed = 18;
    long positionLimit = 20000;
};

// Deal k of every layout draws from the same seeded stream, so figures are
// reproducible and designs are compared on equal terms.
LevelFigures measureLevel(const std::string& layoutText, const LevelDeal& deal, const MeasureOptions& options);

}  // namespace levels
