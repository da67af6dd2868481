/*
 * Passes commands to the game together with the stored state and saves that state afterwards.
 * start() has to come first, as the other public calls throw std::logic_error when the storage
 * yields no state.
 */
#include "framework/engine/GameEngine.h"

#include <stdexcept>

namespace fw {

void GameEngine::start() {
    // A state already in storage is kept, so a repeated start() does not reset the game.
    if (!_storage.read()) _storage.save(_game.initialise());
}

std::shared_ptr<GameState> GameEngine::requireState() const {
    auto state = _storage.read();
    if (!state) throw std::logic_error("GameEngine: start() has not run; there is no game state");
    return state;
}

CommandResult GameEngine::process(const GameCommand& command) {
    auto state = requireState();
    CommandResult result = _game.command(command, *state);
    _storage.save(state);
    return result;
}

Value GameEngine::read(std::string_view key) const { return requireState()->readProperty(key); }

void GameEngine::restartBonusGame() { _storage.save(_game.restartBonusGame(*requireState())); }

}  // namespace fw
