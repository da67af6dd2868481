#pragma once
// A game's hook for story events driven by statistics: it may register its
// own statistics handlers when the game starts and take them away again.

namespace fw {

class GameStatisticsProcessor;

class GameStory {
public:
    virtual ~GameStory() = default;
    virtual void init(GameStatisticsProcessor& gameStatisticsProcessor) = 0;
    virtual void removeGameStatisticHandlers() = 0;
};

}  // namespace fw
