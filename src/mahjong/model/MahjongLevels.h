#pragma once
// The level lists of the four modes. Every mode plays the same 400 layouts,
// each with the same counts, in an order of its own.

#include <string_view>
#include <vector>

#include "mahjong/model/domain/MahjongLevel.h"

namespace mj {

class MahjongLevels {
public:
    static constexpr int LAYOUT_COUNT = 400;

    // The named mode's list of 400 levels, by level index; any other name
    // raises "Unknown game mode!".
    static const std::vector<MahjongLevel>& LEVELS(std::string_view mode);

    // Layout n (1 to 400) with its counts, at position n - 1.
    static const std::vector<MahjongLevel>& catalogue();
    // The layout numbers of a mode's list, by level index; any other name
    // raises "Unknown game mode!".
    static const std::vector<int>& layoutOrder(std::string_view mode);
};

}  // namespace mj
