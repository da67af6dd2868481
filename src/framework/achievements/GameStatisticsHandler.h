#pragma once

#include <cstdint>
#include <string>

namespace fw {

// One rule watching posted statistics; called with the statistic just posted
// and its count after the increment.
class GameStatisticsHandler {
public:
    virtual ~GameStatisticsHandler() = default;
    virtual void handle(const std::string& statisticName, std::int32_t occurrences) = 0;
};

}  // namespace fw
