#pragma once
// One level: its layout text and the counts that drive the deal.

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace mj {

class MahjongLevel : public fw::ValueObject {
public:
    // The pair-cycling deal: faces 1 to 42 dealt in pairs, in turn.
    MahjongLevel(std::string levelDetail, int totalNumberOfTiles);
    // numberOfTiles distinct faces, numberOfPairs copies of each.
    MahjongLevel(std::string levelDetail, int totalNumberOfTiles, int numberOfTiles, int numberOfPairs);

    std::string levelDetail;
    int totalNumberOfTiles;
    std::optional<int> numberOfTiles;
    std::optional<int> numberOfPairs;

    // The 400 layout texts, LEVEL_1 to LEVEL_400, generated at build time
    // from assets/levels/layouts.txt (tools/levels makes that file).
#include "mahjong/model/domain/MahjongLevelConstants.inc"
};

}  // namespace mj
