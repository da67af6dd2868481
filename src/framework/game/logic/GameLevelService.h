#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/game/domain/GameLevelIncreasedResult.h"
#include "framework/game/logic/GameLevelRewards.h"
#include "framework/game/store/GameLevelStorage.h"

namespace fw {

// The stored game level and what it unlocks according to a reward table.
class GameLevelService : public Singleton<GameLevelService> {
public:
    static constexpr const char* CLASS_NAME = "GameLevelService";

    GameLevelService() = default;

    void init(std::shared_ptr<GameLevelStorage> gameLevelStorage, std::shared_ptr<GameLevelRewards> gameLevels);
    bool initialized() const { return _initialized; }

    const GameLevelRewards& gameLevelRewards() const;
    double currentLevel() const;
    // Level 0 changes nothing.
    GameLevelIncreasedResult increaseGameLevel(double playerLevel);

    // Whether the stored level has reached the name's row; a name the list
    // does not hold fails with "Feature is not found.".
    bool featureUnlocked(const std::string& name) const;
    bool bonusGameUnlocked(const std::string& name) const;
    bool gameUnlocked(const std::string& name) const;
    std::optional<BigDecimal> getMaxBet() const;
    // Every row of exactly the stored level, list by list in table order.
    // The rows belong to the reward table, which lives as long as the service.
    std::vector<const GameLevelReward*> unlockedFeaturesByCurrentLevel() const;

private:
    GameLevelStorage& storage() const;
    template <class Reward>
    bool unlocked(const std::vector<Reward>& list, const std::string& name) const;

    std::shared_ptr<GameLevelStorage> _storage;
    std::shared_ptr<GameLevelRewards> _rewards;
    bool _initialized = false;
};

}  // namespace fw
