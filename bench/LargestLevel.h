#pragma once
// The catalogue's largest NORMAL level, the costliest for every per-tile step.

#include <cstddef>

#include "mahjong/model/MahjongLevels.h"

inline int largestLevel() {
    const auto& levels = mj::MahjongLevels::LEVELS("NORMAL");
    int largest = 0;
    for (int i = 1; i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<std::size_t>(i)].totalNumberOfTiles >
            levels[static_cast<std::size_t>(largest)].totalNumberOfTiles) {
            largest = i;
        }
    }
    return largest;
}
