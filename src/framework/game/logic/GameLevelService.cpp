/*
 * Keeps the player's level in a storage and answers what that level unlocks by comparing it with
 * rows of a reward table. init hands over both parts and must come first, since the two private
 * accessors that the other methods go through throw std::logic_error while a part is missing.
 * increaseGameLevel is the one writer; the queries read the level back from the storage on demand,
 * so a saved level takes effect at the next query without any cached copy to refresh.
 */
#include "framework/game/logic/GameLevelService.h"

#include <stdexcept>

namespace fw {

void GameLevelService::init(std::shared_ptr<GameLevelStorage> gameLevelStorage,
                            std::shared_ptr<GameLevelRewards> gameLevels) {
    _storage = std::move(gameLevelStorage);
    _rewards = std::move(gameLevels);
    _initialized = true;
}

GameLevelStorage& GameLevelService::storage() const {
    // The pointer is tested rather than _initialized, so a null storage passed to init also ends
    // in this exception instead of a null dereference.
    if (!_storage) throw std::logic_error("GameLevelService: call init first");
    return *_storage;
}

const GameLevelRewards& GameLevelService::gameLevelRewards() const {
    if (!_rewards) throw std::logic_error("GameLevelService: call init first");
    return *_rewards;
}

double GameLevelService::currentLevel() const { return storage().readLevel(); }

// Saves first and consults the table second, so a failure in the table lookup leaves the new level
// stored. The given level replaces the stored one without being compared with it, so a lower value
// is saved too.
GameLevelIncreasedResult GameLevelService::increaseGameLevel(double playerLevel) {
    if (playerLevel == 0) return {};
    storage().saveLevel(playerLevel);
    const auto& features = gameLevelRewards().features();
    GameLevelIncreasedResult result{playerLevel, false, std::nullopt};
    for (const auto& row : features) {
        // Exact equality, so a level that skips past a row does not report it. If several rows
        // share the level, the name of the last one stays in the result.
        if (row.level() == playerLevel) result.unlockedFeatureId = row.name();
    }
    // Looks at the last row alone: with a last row at level 50 the popup flag is true for level 50
    // and false for 51. The empty test must come first because back() on an empty vector is
    // undefined.
    result.shouldOpenPopup = !features.empty() && features.back().level() >= playerLevel;
    return result;
}

template <class Reward>
bool GameLevelService::unlocked(const std::vector<Reward>& list, const std::string& name) const {
    for (const auto& row : list) {
        // The first row with the name decides, and the storage is read only once a row has been
        // found. A level equal to the row's level counts as unlocked.
        if (row.name() == name) return currentLevel() >= row.level();
    }
    throw std::runtime_error("Feature is not found.");
}

bool GameLevelService::featureUnlocked(const std::string& name) const {
    return unlocked(gameLevelRewards().features(), name);
}
bool GameLevelService::bonusGameUnlocked(const std::string& name) const {
    return unlocked(gameLevelRewards().bonusGames(), name);
}
bool GameLevelService::gameUnlocked(const std::string& name) const {
    return unlocked(gameLevelRewards().games(), name);
}

std::optional<BigDecimal> GameLevelService::getMaxBet() const {
    return gameLevelRewards().maxBetForLevel(currentLevel());
}

std::vector<const GameLevelReward*> GameLevelService::unlockedFeaturesByCurrentLevel() const {
    const double level = currentLevel();
    const auto& r = gameLevelRewards();
    std::vector<const GameLevelReward*> rewards;
    // Generic because the lists may hold different row types; the address of a row must convert to
    // a GameLevelReward pointer. Rows are taken by reference, so the pointers lead into the table
    // and not to copies.
    auto collect = [&](const auto& list) {
        for (const auto& row : list) {
            if (row.level() == level) rewards.push_back(&row);
        }
    };
    collect(r.features());
    collect(r.bonusGames());
    collect(r.games());
    collect(r.unlockedMaxBets());
    collect(r.coinsRewards());
    collect(r.unlockedDiamondXpRewards());
    collect(r.unlockedFourHourlyRewards());
    return rewards;
}

}  // namespace fw
