/*
 * Saves the level in progress by comparing a fresh capture with the last one written. The clock's
 * tick asks for a write after moves only, while deactivation and destruction ask for one after any
 * change. Nothing is written until keep sets _level, nor after discard empties it.
 */
#include "mahjong/controller/MahjongLevelKeeper.h"

#include <exception>

#include "framework/core/Trace.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "platform/loop/AppLifecycle.h"

namespace mj {

// The subscription is the last member, so _level and _written exist before save can be called
// through it.
MahjongLevelKeeper::MahjongLevelKeeper(MahjongSavedLevelStore& store, fw::GameEngine& game,
                                       MahjongGameTimerController& timer, const MahjongBoard& board)
    : _store(store),
      _game(game),
      _timer(timer),
      _board(board),
      _deactivate(platform::AppLifecycle::getInstance().onDeactivate([this] { save(); })) {
    _timer.tickCallback([this] { saveMoves(); });
}

MahjongLevelKeeper::~MahjongLevelKeeper() {
    // The clock outlives the keeper and must not call it afterwards.
    _timer.tickCallback(nullptr);
    // A destructor must not throw; a store that cannot be written has said
    // so on its own.
    try {
        save();
    } catch (const std::exception& e) {
        fw::trace(std::string("The level in progress was not saved: ") + e.what());
    }
}

void MahjongLevelKeeper::keep(int level) {
    _level = level;
    // Forgetting the last write makes the next tick store the new level even before a move.
    _written.reset();
}

void MahjongLevelKeeper::discard() {
    _level.reset();
    _written.reset();
    _store.clear();
}

void MahjongLevelKeeper::save() { write(false); }

void MahjongLevelKeeper::saveMoves() { write(true); }

void MahjongLevelKeeper::write(bool onlyAfterMoves) {
    if (!_level) return;
    MahjongSavedLevel now = capture();
    // If only the clock went from 41 to 42, saveMoves returns here and save writes.
    if (_written && (onlyAfterMoves ? _written->board == now.board : *_written == now)) return;
    _store.save(now);
    // Set after the store call, so that a save that throws is tried again next time.
    _written = std::move(now);
}

// _level must be set; write checks it first.
MahjongSavedLevel MahjongLevelKeeper::capture() const {
    return {_game.read(MahjongProperty::MODE).toText(), *_level, _timer.totalSeconds(), _board.snapshot()};
}

}  // namespace mj
