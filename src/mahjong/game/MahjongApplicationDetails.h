#pragma once
// The deployment's settings: the four game-services achievement ids. Filled
// once by the pre-instantiation hook before anything is built; none until then.

#include "framework/core/Singleton.h"
#include "mahjong/controller/achievement/MahjongAchievementIds.h"

namespace mj {

class MahjongApplicationDetails : public fw::Singleton<MahjongApplicationDetails>, public MahjongAchievementIds {
public:
    static constexpr const char* CLASS_NAME = "MahjongApplicationDetails";
};

}  // namespace mj
