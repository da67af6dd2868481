#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/game/logic/GameLevelService.h"
#include "framework/math/BigDecimal.h"
#include "framework/storage/Storage.h"
#include "framework/user/domain/LevelAndXPVariation.h"
#include "framework/user/domain/LevelBarDisplayHandlerMethods.h"
#include "framework/user/store/LevelStore.h"

namespace fw {

// The player's XP and level, the level-bar displays that show them, and
// free-form player properties kept as texts in the store.
class PlayerService : public Singleton<PlayerService> {
public:
    static constexpr const char* CLASS_NAME = "PlayerService";

    PlayerService() = default;

    void init(GameLevelService& gameLevelService, std::shared_ptr<LevelStore> levelStore,
              std::shared_ptr<Storage> storage);
    bool initialized() const { return _initialized; }

    BigDecimal XP() const;
    BigDecimal level() const;

    // Makes it the XP table, replacing any earlier one.
    void registerXpListener(std::shared_ptr<LevelAndXPVariation> levelAndXPVariation);
    // Adds the action's XP times the multiplier; reaching the current level's
    // maximum raises the level by one (never more per call) and rewards every
    // display that takes rewards. Then updates every display.
    PlayerService& increaseXP(const std::string& action, double xpMultiplier = 1);

    // Appends the display and updates it at once.
    void addLevelBarDisplayUpdateListener(LevelBarDisplayHandlerMethods listener);
    // Removes the last display of that name, if any.
    void removeLevelBarDisplayUpdateListener(const std::string& listenerName);
    // Level, the level's minimum and maximum XP, then XP. Without an XP table
    // there is no range to tell, and only level and XP are set.
    void updateDisplay(const LevelBarDisplayHandlerMethods& listener) const;

    void savePlayerProperty(const std::string& name, const std::string& value);
    // A property never saved is saved as "0" first.
    std::string loadPlayerProperty(const std::string& name);
    void increaseGameStars(const std::string& reference, double number);
    double readGameStars(const std::string& reference);

private:
    LevelStore& levelStore() const;
    Storage& storage() const;
    const LevelAndXPVariation& xpTable() const;
    std::string displayListText() const;

    GameLevelService* _gameLevelService = nullptr;
    std::shared_ptr<LevelStore> _levelStore;
    std::shared_ptr<Storage> _storage;
    std::shared_ptr<LevelAndXPVariation> _xpTable;
    std::vector<LevelBarDisplayHandlerMethods> _displays;
    bool _initialized = false;
};

}  // namespace fw
