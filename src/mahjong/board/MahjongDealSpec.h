#pragma once
// What a level start deals: the layout text and the counts of faces. The
// game's levels (MahjongLevel) carry the same fields; the board keeps a type
// of its own so that it needs nothing of the level catalogue.

#include <optional>
#include <string>
#include <utility>

namespace mj {

struct MahjongDealSpec {
    // The pair-cycling deal: faces 1 to 42 dealt in pairs, in turn.
    MahjongDealSpec(std::string text, int total) : layout(std::move(text)), totalNumberOfTiles(total) {}
    // numberOfTiles distinct faces, numberOfPairs copies of each; both
    // empty, the pair-cycling deal.
    MahjongDealSpec(std::string text, int total, std::optional<int> faces, std::optional<int> copies)
        : layout(std::move(text)), totalNumberOfTiles(total), numberOfTiles(faces), numberOfPairs(copies) {}

    std::string layout;
    int totalNumberOfTiles;
    std::optional<int> numberOfTiles;
    std::optional<int> numberOfPairs;
};

}  // namespace mj
