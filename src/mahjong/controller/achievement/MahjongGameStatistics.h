#pragma once
// The statistics the board posts at a level's completion. The texts are keys
// of the stored statistics map: once released they must never change.

namespace mj {

struct MahjongGameStatistics {
    static constexpr const char* LEVEL_COMPLETED_IN_ONE_MINUTE = "LEVEL_COMPLETED_IN_ONE_MINUTE";
    static constexpr const char* THREE_STARS = "THREE_STARS";
    static constexpr const char* LEVEL_COMPLETED_WITHOUT_SHUFFLE = "LEVEL_COMPLETED_WITHOUT_SHUFFLE";
    static constexpr const char* LEVEL_COMPLETED_WITHOUT_UNDO = "LEVEL_COMPLETED_WITHOUT_UNDO";
};

}  // namespace mj
