#pragma once

#include <string>

namespace fw {

// The statistic names of the framework's reel-slot games.
class SlotsGameStatistics {
public:
    virtual ~SlotsGameStatistics() = default;
    virtual std::string fourInARow() const = 0;
    virtual std::string fiveInARow() const = 0;
    virtual std::string newGameStarted() const = 0;
    virtual std::string numberOfSpins() const = 0;
    virtual std::string gameInitialized() const = 0;
};

}  // namespace fw
