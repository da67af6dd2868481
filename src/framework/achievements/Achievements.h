#pragma once

namespace fw {

class GameStatisticsProcessor;

// A game's rule set: registers its statistics handlers with the processor.
class Achievements {
public:
    virtual ~Achievements() = default;
    virtual void init(GameStatisticsProcessor& gameStatisticsProcessor) = 0;
    virtual void removeGameStatisticHandlers() = 0;
};

}  // namespace fw
