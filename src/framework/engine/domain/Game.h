#pragma once
// The contract of a game's command handler, and of a bonus game inside it.

#include <memory>

#include "framework/engine/domain/GameCommand.h"
#include "framework/engine/state/GameState.h"

namespace fw {

class BonusGame {
public:
    virtual ~BonusGame() = default;
    virtual void initialise(GameState& state) = 0;
    virtual CommandResult command(const GameCommand& command, GameState& state) = 0;
    virtual CommandResult handleSpinResult(const Value& result, GameState& state) = 0;
};

class Game {
public:
    virtual ~Game() = default;
    virtual std::shared_ptr<GameState> initialise() = 0;
    virtual std::shared_ptr<GameState> restartBonusGame(GameState& state) = 0;
    // Changes the state in place and answers.
    virtual CommandResult command(const GameCommand& command, GameState& state) = 0;
    virtual void withBonusGame(std::shared_ptr<BonusGame> bonusGame) = 0;
};

}  // namespace fw
