#pragma once
// The buttons of the popup of a completed level: next level, restart, back to
// the level screen, help, and sound on or off.

#include "mahjong/controller/MahjongPopupController.h"

namespace mj {

class LevelCompletedPopupController : private MahjongPopupController {
public:
    static constexpr const char* POPUP = "levelCompleted";

    // Queues the popup and fills it from a "levelCompleted" result: the
    // run's time, the record or the new-record banner, the stars, and the
    // button row laid out for whether a next level exists (-1: none).
    static void open(LayoutComponentAccess& popups, const fw::Value& result, int nextLevel);

    // Registers the popup's buttons at once.
    explicit LevelCompletedPopupController(const MahjongPopupParts& parts);

    void registerListenerForGuessClick();

private:
    void nextLevel();
};

}  // namespace mj
