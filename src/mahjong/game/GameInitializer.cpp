#include "mahjong/game/GameInitializer.h"

#include <stdexcept>

#include "framework/container/GamePlatformBuilder.h"
#include "framework/view/domain/ViewProperty.h"
#include "mahjong/controller/ioc/MahjongControllersBuilder.h"
#include "mahjong/game/MahjongApplicationDetails.h"
#include "mahjong/game/ioc/MahjongGameBuilder.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/ioc/MahjongGameModelBuilder.h"
#include "mahjong/view/ioc/MahjongViewsBuilder.h"
#include "platform/loop/AppLifecycle.h"

namespace mj {

GameInitializer::GameInitializer() { setName("gameInitializer"); }

GameInitializer::~GameInitializer() {
    // The screens leave the stage before the objects behind them go.
    removeChildren();
}

fw::GameInstantiation& GameInitializer::withReportStorage(std::shared_ptr<fw::ReportStorage> reportStorage) {
    _reportStorage = std::move(reportStorage);
    return *this;
}

fw::GameInstantiation& GameInitializer::withConnectivityService(
    std::shared_ptr<fw::ConnectivityService> connectivityService) {
    _connectivityService = std::move(connectivityService);
    return *this;
}

void GameInitializer::build() {
    fw::GamePlatformBuilder platformBuilder;
    if (_reportStorage) platformBuilder.withReportStorage(_reportStorage);
    if (_connectivityService) platformBuilder.withConnectivityService(_connectivityService);
    _gamePlatform = platformBuilder.build();

    _model = MahjongGameModelBuilder(_gamePlatform->storage(), _gamePlatform->gameStateStorage()).build();
    _views = MahjongViewsBuilder(*_gamePlatform).build();
    _controllers = MahjongControllersBuilder(*_gamePlatform, *_model, *_views).build();
    _mahjongEngine = std::make_unique<MahjongEngine>(
        std::make_shared<AssetEmbeds>(),
        std::make_unique<MahjongAchievements>(_gamePlatform->achievementPublisher(),
                                              MahjongApplicationDetails::getInstance()),
        std::make_unique<MahjongGameStory>());
    _game = MahjongGameBuilder(*_gamePlatform, *_model, *_mahjongEngine, *_views).build();
}

void GameInitializer::start(std::function<void()> callback) {
    MahjongGame& built = game();
    // The store before everything that reads it; the assets before the view
    // sets their scale; the scale before the sounds are played.
    built.gamePlatform().init(MahjongProperty::GAME_STORAGE_REFERENCE, MahjongProperty::GAME_STATE_STORAGE_REFERENCE,
                              MahjongProperty::GAME_STATISTICS_STORAGE_REFERENCE,
                              MahjongProperty::GAME_LEVELS_STORAGE_REFERENCE,
                              built.mahjongEngine().embeddedAssets());
    built.views().init(*this);
    _resizeListener = platform::AppLifecycle::getInstance().onResize([this](int, int) { fitToStage(); });
    built.mahjongEngine().init(built.gamePlatform().gameStatisticsProcessor());
    built.model().gameEngine().start();
    // The bar and the mode screen's switch exist only once the screens have
    // built themselves above; the bar also waits for the post-instantiation
    // hook to say whether achievements are supported.
    _controllers->gameSmallButtonsController().init();
    _controllers->chooseModeController().init();
    built.gamePlatform().soundService().startPlayingSound(fw::ViewProperty::SOUND_GAME_MUSIC, 1, true);
    if (callback) callback();
}

void GameInitializer::fitToStage() {
    if (!stage()) return;
    MahjongViews& views = game().views();
    views.mahjongGameView().fitToStage(*stage());
    // The board's fit depends on the width the play area has now.
    _controllers->mahjongGameController().view().fit();
}

MahjongGame& GameInitializer::game() const {
    if (!_game) throw std::logic_error("The game is not built yet");
    return *_game;
}

MahjongControllers& GameInitializer::controllers() const {
    if (!_controllers) throw std::logic_error("The game is not built yet");
    return *_controllers;
}

}  // namespace mj
