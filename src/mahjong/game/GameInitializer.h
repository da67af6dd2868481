#pragma once
// The root of everything shown, and the game's start-up object. build()
// creates every object of the game in a fixed order: the service container,
// the model, the views, the eleven controllers, the engine object and the
// game container. start() then binds the store, puts the screens on the stage
// (the components build themselves there), registers the achievement rules,
// starts the command engine, adapts the button bar and starts the music.
// The first screen shown is the mode screen.

#include <functional>
#include <memory>

#include "framework/game/GameInstantiation.h"
#include "framework/container/GamePlatform.h"
#include "mahjong/controller/ioc/MahjongControllers.h"
#include "mahjong/game/MahjongEngine.h"
#include "mahjong/game/ioc/MahjongGame.h"
#include "mahjong/model/ioc/MahjongGameModel.h"
#include "mahjong/view/ioc/MahjongViews.h"
#include "platform/display/Container.h"
#include "platform/loop/Subscription.h"

namespace mj {

class GameInitializer : public platform::Container, public fw::GameInstantiation {
public:
    GameInitializer();
    ~GameInitializer() override;

    void build() override;
    // The object must be on the stage: the screens take their scale from it.
    void start(std::function<void()> callback = {}) override;
    GameInstantiation& withReportStorage(std::shared_ptr<fw::ReportStorage> reportStorage) override;
    GameInstantiation& withConnectivityService(std::shared_ptr<fw::ConnectivityService> connectivityService) override;

    // The game container; throws std::logic_error before build().
    MahjongGame& game() const;
    // The other containers, for whoever drives or inspects the running game.
    MahjongControllers& controllers() const;

private:
    // The stage changed size: the screens and the board are laid out again.
    void fitToStage();

    std::shared_ptr<fw::ReportStorage> _reportStorage;
    std::shared_ptr<fw::ConnectivityService> _connectivityService;
    // Declared in the order of building, so that they go in reverse: the
    // controllers before the views they listen to, the views before the
    // services they draw from.
    std::unique_ptr<fw::GamePlatform> _gamePlatform;
    std::unique_ptr<MahjongGameModel> _model;
    std::unique_ptr<MahjongViews> _views;
    std::unique_ptr<MahjongControllers> _controllers;
    std::unique_ptr<MahjongEngine> _mahjongEngine;
    std::unique_ptr<MahjongGame> _game;
    // After the entry's own, which sizes the stage first.
    platform::Subscription _resizeListener;
};

}  // namespace mj
