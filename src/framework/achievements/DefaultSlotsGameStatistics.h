/*
 * Supplies fixed strings for the statistic names that SlotsGameStatistics declares as virtual
 * getters.
 */
#pragma once

#include "framework/achievements/SlotsGameStatistics.h"

namespace fw {

class DefaultSlotsGameStatistics : public SlotsGameStatistics {
public:
    // Not part of the base interface, so it is reached through this class, without an instance.
    static constexpr const char* LEVEL_UP = "LEVEL_UP";

    std::string fourInARow() const override { return "FOUR_IN_A_ROW"; }
    std::string fiveInARow() const override { return "FIVE_IN_A_ROW"; }
    std::string newGameStarted() const override { return "NEW_GAME_STARTED"; }
    std::string numberOfSpins() const override { return "NUMBER_OF_SPINS"; }
    std::string gameInitialized() const override { return "GAME_INITIALIZED"; }
};

}  // namespace fw
