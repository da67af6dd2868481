/*
 * Wires the game's controllers to the engine, the sound service and the views, and to each other.
 * Each is created on the heap and then passed by reference to the later ones that need it, so the
 * sequence of the statements is the dependency order. Along the way the board gets its deal
 * policy, and the clock and the board get their feedback. The popup listener comes last because it
 * needs the small buttons controller.
 */
#include "mahjong/controller/ioc/MahjongControllersBuilder.h"

#include "mahjong/board/MahjongWinnableDealPolicy.h"
#include "platform/time/TimeSources.h"

namespace mj {

std::unique_ptr<MahjongControllers> MahjongControllersBuilder::build() const {
    fw::GameEngine& engine = _model.gameEngine();
    fw::SoundService& sound = _gamePlatform.soundService();
    MahjongMainComponent& main = _views.mahjongMainComponent();
    MahjongLevelsComponent& levels = _views.mahjongLevelsComponent();
    MahjongModesComponent& modes = _views.mahjongModesComponent();
    MahjongGamePopups& popups = _views.mahjongGamePopups();

    // The pointers start out null and are filled in the order in which Members declares them.
    MahjongControllers::Members m;
    m.mahjongGameTimerController = std::make_unique<MahjongGameTimerController>(engine, main);
    // This refers to the controller itself, not to the pointer in m, so it outlasts the move of m
    // at the end.
    auto& timer = *m.mahjongGameTimerController;
    timer.setFeedback(&_views.clockFeedback());
    m.infoPopupController = std::make_unique<InfoPopupController>(engine, timer, main, popups);
    auto& info = *m.infoPopupController;
    // Hands the clock its undo and out-of-time actions.
    m.mahjongGameController = std::make_unique<MahjongGameController>(_gamePlatform.gameStatisticsProcessor(), engine,
                                                                      sound, timer, info, main, popups);
    // The deal policy set below holds a reference to the model's setting and asks it on each call,
    // so a change of the setting takes effect without a new policy. The model must therefore
    // outlive the board controller's use of it.
    auto& board = *m.mahjongGameController;
    // The clock is asked for anew each time: tests replace it for a scope.
    board.setDealPolicy(std::make_unique<MahjongWinnableDealPolicy>(
        [&setting = _model.winnableDeals()] { return setting.isOn(); },
        [] { return platform::TimeSources::getInstance().clock().nowMs(); }));
    // A plain pointer to an object reached through the views: nothing is handed over here.
    board.setFeedback(&_views.boardFeedback());
    m.chooseLevelController = std::make_unique<ChooseLevelController>(engine, board, timer, modes, levels, main);
    auto& levelChoice = *m.chooseLevelController;
    m.chooseModeController = std::make_unique<ChooseModeController>(engine, levelChoice, modes, levels,
                                                                  _model.winnableDeals());
    m.noMoreMovesPopupController = std::make_unique<NoMoreMovesPopupController>(engine, sound, timer, board,
                                                                                levelChoice, info, main, popups);
    m.noMoreTimePopupController =
        std::make_unique<NoMoreTimePopupController>(sound, timer, board, levelChoice, info, main, popups);
    m.levelCompletedPopupController =
        std::make_unique<LevelCompletedPopupController>(sound, timer, board, levelChoice, info, main, popups);
    m.gamePausedPopupController =
        std::make_unique<GamePausedPopupController>(sound, timer, board, levelChoice, info, main, popups);
    m.levelFailedPopupController =
        std::make_unique<LevelFailedPopupController>(sound, timer, board, levelChoice, info, main, popups);
    m.gameSmallButtonsController = std::make_unique<GameSmallButtonsController>(
        _gamePlatform.achievementPublisher(), sound, timer, board, info, main, popups);
    // Every popup opens with its sound buttons matching the setting, not
    // only those present when the game is paused.
    popups.setPopupQueuedListener([&bar = *m.gameSmallButtonsController, &popups,
                                   &completion = _views.completionFeedback()] {
        // The listener keeps references to the bar, the popups and the completion feedback, so no
        // popup may be queued once one of these is gone.
        bar.changeSoundButtonsStates();
        // back() needs a queue that is not empty, so the listener counts on the popup being in the
        // queue before it is called.
        completion.popupQueued(popups.popupQueue().back());
    });
    return std::make_unique<MahjongControllers>(std::move(m));
}

}  // namespace mj
