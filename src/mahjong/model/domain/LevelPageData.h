#pragma once
// One page of the level screen: up to six levels with their stars and best times.

#include <vector>

#include "framework/core/Value.h"

namespace mj {

class LevelPageData : public fw::ValueObject {
public:
    static constexpr unsigned LEVELS_PER_PAGE = 6;

    unsigned currentPage = 0;
    unsigned numberOfPages = 0;
    std::vector<int> levelIndexes;
    // Per level: stars 1 to 3, or -1 without a record.
    std::vector<int> levelRewards;
    // Per level: best time in seconds, or -1 without a record.
    std::vector<double> levelRecords;
    // The first level of the mode without a record, -1 when every level has one.
    int firstUnfinishedLevel = -1;
};

}  // namespace mj
