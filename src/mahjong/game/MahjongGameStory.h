#pragma once
// This game tells no story through its statistics: both hooks do nothing.

#include "framework/game/GameStory.h"

namespace mj {

class MahjongGameStory : public fw::GameStory {
public:
    void init(fw::GameStatisticsProcessor&) override {}
    void removeGameStatisticHandlers() override {}
};

}  // namespace mj
