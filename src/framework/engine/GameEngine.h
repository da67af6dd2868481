#pragma once

#include <memory>

#include "framework/engine/domain/Game.h"
#include "framework/engine/store/GameStateStorage.h"

namespace fw {

// Runs commands against the stored game state: read, act, write back.
class GameEngine {
public:
    GameEngine(GameStateStorage& gameStateStorage, Game& game)
        : _storage(gameStateStorage), _game(game) {}

    void start();
    CommandResult process(const GameCommand& command);
    Value read(std::string_view key) const;
    void restartBonusGame();

private:
    std::shared_ptr<GameState> requireState() const;

    GameStateStorage& _storage;
    Game& _game;
};

}  // namespace fw
