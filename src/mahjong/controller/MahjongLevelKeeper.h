#pragma once
// Keeps the level in progress in the store, so that it survives the
// process: a phone ends apps in the background without warning, a browser
// discards tabs. The level is written at the clock tick after a move, so at
// most once a second and never in the middle of a tap, with the clock as it
// stands then; and, clock and all, at once when the application leaves the
// foreground and when the keeper goes (the game's end). The clock alone is
// not worth a write a second: a write waits on the disk (see
// bench_savedlevel), and a level paused or left in the background has
// already been written.

#include <optional>

#include "framework/engine/GameEngine.h"
#include "mahjong/board/MahjongBoard.h"
#include "mahjong/controller/store/MahjongSavedLevelStore.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "platform/loop/Subscription.h"

namespace mj {

class MahjongLevelKeeper {
public:
    // Takes the clock's tick callback. Everything handed in must outlive
    // the keeper.
    MahjongLevelKeeper(MahjongSavedLevelStore& store, fw::GameEngine& game, MahjongGameTimerController& timer,
                       const MahjongBoard& board);
    // Writes what changed since the last write.
    ~MahjongLevelKeeper();
    MahjongLevelKeeper(const MahjongLevelKeeper&) = delete;
    MahjongLevelKeeper& operator=(const MahjongLevelKeeper&) = delete;

    // The board now holds this level in play; it is kept from now on.
    void keep(int level);
    // The level is over or left: it is no longer kept, and the stored one
    // goes.
    void discard();
    // Writes the level if it is kept and changed since the last write.
    void save();
    // Writes the level if it is kept and its board changed since the last
    // write.
    void saveMoves();

    bool keeping() const { return _level.has_value(); }

private:
    void write(bool onlyAfterMoves);
    MahjongSavedLevel capture() const;

    MahjongSavedLevelStore& _store;
    fw::GameEngine& _game;
    MahjongGameTimerController& _timer;
    const MahjongBoard& _board;
    std::optional<int> _level;
    std::optional<MahjongSavedLevel> _written;
    platform::Subscription _deactivate;
};

}  // namespace mj
