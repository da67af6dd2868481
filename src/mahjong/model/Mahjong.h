#pragma once
// The game's command handler: modes, pages of levels, best times and stars,
// and the first-game flag.

#include <memory>
#include <string>

#include "framework/engine/domain/Game.h"
#include "framework/storage/Storage.h"
#include "mahjong/model/store/RewardsStore.h"

namespace mj {

class Mahjong : public fw::Game {
public:
    Mahjong(fw::Storage& storage, RewardsStore& rewardsStore) : _storage(storage), _rewardsStore(rewardsStore) {}

    std::shared_ptr<fw::GameState> initialise() override;
    std::shared_ptr<fw::GameState> restartBonusGame(fw::GameState& state) override;
    fw::CommandResult command(const fw::GameCommand& command, fw::GameState& state) override;
    void withBonusGame(std::shared_ptr<fw::BonusGame> bonusGame) override;

private:
    fw::CommandResult setMode(const fw::GameCommand& command, fw::GameState& state);
    fw::CommandResult getLevels(const fw::GameCommand& command, const std::string& mode);
    fw::CommandResult isFirstGame();
    fw::CommandResult startLevel(const fw::GameCommand& command, const std::string& mode);
    fw::CommandResult levelCompleted(const fw::GameCommand& command, const std::string& mode);
    fw::CommandResult levelFailed(const fw::GameCommand& command, const std::string& mode);
    // Keeps the time when it beats the level's record and answers the record map.
    fw::Value applyRecord(const std::string& mode, double levelIndex, double time);

    fw::Storage& _storage;
    RewardsStore& _rewardsStore;
};

}  // namespace mj
