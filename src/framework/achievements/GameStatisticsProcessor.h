#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/achievements/GameStatisticsHandler.h"
#include "framework/core/Singleton.h"
#include "framework/core/Value.h"
#include "framework/storage/Storage.h"

namespace fw {

// Counts posted statistics in a map kept in the game's store and tells every
// registered handler the new count.
//
// The map is the store's own live map, not a copy. Every posting saves it,
// so a count posted as a level ends is on the device at once, not only with
// the next command (a player who quits right after a level would lose it).
// Handlers are shared with the rule sets that made them, so that one
// removed in the middle of a posting is still alive for the rest of it.
class GameStatisticsProcessor : public Singleton<GameStatisticsProcessor> {
public:
    static constexpr const char* CLASS_NAME = "GameStatisticsProcessor";

    GameStatisticsProcessor() = default;

    // Only the first call has an effect.
    void init(const std::string& storageKey, Storage& storage);
    void addGameStatistic(const std::string& gameStatisticName);
    void registerGameStatisticHandler(std::shared_ptr<GameStatisticsHandler> handler);
    void removeGameStatisticHandler(const GameStatisticsHandler& handler);

    // Null until init.
    const MapPtr& gameStatistics() const { return _gameStatistics; }
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
    Storage* _storage = nullptr;
    std::string _storageKey;
    std::vector<std::shared_ptr<GameStatisticsHandler>> _handlers;
    MapPtr _gameStatistics;
};

}  // namespace fw
