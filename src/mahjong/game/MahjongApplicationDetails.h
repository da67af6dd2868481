#pragma once
// The deployment's settings: the four game-services achievement ids. Filled
// once by the pre-instantiation hook before anything is built; none until then.

#include <optional>
#include <string>

#include "framework/core/Singleton.h"

namespace mj {

class MahjongApplicationDetails : public fw::Singleton<MahjongApplicationDetails> {
public:
    static constexpr const char* CLASS_NAME = "MahjongApplicationDetails";

    std::optional<std::string> achievementLevelCompletedInOneMinute;
    std::optional<std::string> achievementLevelCompletedWithoutShuffle;
    std::optional<std::string> achievementLevelCompletedWithoutUndo;
    std::optional<std::string> achievementThreeStarsAchievement;
};

}  // namespace mj
