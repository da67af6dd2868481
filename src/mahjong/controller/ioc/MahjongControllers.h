/*
 * Owns the controllers and hands them out by reference. The builder fills a Members value and
 * moves it in here; the accessors then dereference its pointers without a check, so each pointer
 * has to be set by then. Since the controllers hold references to one another, the order of the
 * members is part of the design and not a matter of style.
 */
#pragma once
// The controller container: the eleven controllers, in the order they are
// built (each one's collaborators exist before it). Built once by
// MahjongControllersBuilder; it lives as long as the game.

#include <memory>

#include "mahjong/controller/ChooseLevelController.h"
#include "mahjong/controller/ChooseModeController.h"
#include "mahjong/controller/GamePausedPopupController.h"
#include "mahjong/controller/GameSmallButtonsController.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/LevelCompletedPopupController.h"
#include "mahjong/controller/LevelFailedPopupController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/controller/NoMoreMovesPopupController.h"

namespace mj {

class MahjongControllers {
public:
    // Declared in the order of construction, so that they go in reverse:
    // no controller outlives one it refers to.
    struct Members {
        // First in, last out: the builder passes the clock on to the controllers that follow, so
        // it has to be destroyed after them. A new controller belongs below those it is given.
        std::unique_ptr<MahjongGameTimerController> mahjongGameTimerController;
        std::unique_ptr<InfoPopupController> infoPopupController;
        std::unique_ptr<MahjongGameController> mahjongGameController;
        std::unique_ptr<ChooseLevelController> chooseLevelController;
        std::unique_ptr<ChooseModeController> chooseModeController;
        std::unique_ptr<NoMoreMovesPopupController> noMoreMovesPopupController;
        std::unique_ptr<LevelFailedPopupController> noMoreTimePopupController;
        std::unique_ptr<LevelCompletedPopupController> levelCompletedPopupController;
        std::unique_ptr<GamePausedPopupController> gamePausedPopupController;
        std::unique_ptr<LevelFailedPopupController> levelFailedPopupController;
        std::unique_ptr<GameSmallButtonsController> gameSmallButtonsController;
    };

    // Moving the members moves only the pointers. The controllers stay where they are on the heap,
    // so the references they took to each other while being built remain valid.
    explicit MahjongControllers(Members members) : _m(std::move(members)) {}
    // Deleting the copy operations also keeps the compiler from declaring moves, so the container
    // stays at one address for its whole life.
    MahjongControllers(const MahjongControllers&) = delete;
    MahjongControllers& operator=(const MahjongControllers&) = delete;

    // The accessors are const but give a mutable controller, since a const unique_ptr does not
    // make its target const.
    MahjongGameTimerController& mahjongGameTimerController() const { return *_m.mahjongGameTimerController; }
    InfoPopupController& infoPopupController() const { return *_m.infoPopupController; }
    MahjongGameController& mahjongGameController() const { return *_m.mahjongGameController; }
    ChooseLevelController& chooseLevelController() const { return *_m.chooseLevelController; }
    ChooseModeController& chooseModeController() const { return *_m.chooseModeController; }
    NoMoreMovesPopupController& noMoreMovesPopupController() const { return *_m.noMoreMovesPopupController; }
    LevelFailedPopupController& noMoreTimePopupController() const { return *_m.noMoreTimePopupController; }
    LevelCompletedPopupController& levelCompletedPopupController() const {
        return *_m.levelCompletedPopupController;
    }
    GamePausedPopupController& gamePausedPopupController() const { return *_m.gamePausedPopupController; }
    LevelFailedPopupController& levelFailedPopupController() const { return *_m.levelFailedPopupController; }
    GameSmallButtonsController& gameSmallButtonsController() const { return *_m.gameSmallButtonsController; }

private:
    Members _m;
};

}  // namespace mj
