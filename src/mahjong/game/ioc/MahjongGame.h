#pragma once
// The game container: the service container, the model, the engine object
// and the views, as start-up assembled them. It refers to them; the start-up
// object owns them.

#include "framework/container/GamePlatform.h"
#include "mahjong/game/MahjongEngine.h"
#include "mahjong/model/ioc/MahjongGameModel.h"
#include "mahjong/view/ioc/MahjongViews.h"

namespace mj {

class MahjongGame {
public:
    MahjongGame(fw::GamePlatform& gamePlatform, MahjongGameModel& model, MahjongEngine& mahjongEngine,
                MahjongViews& views)
        : _gamePlatform(gamePlatform), _model(model), _mahjongEngine(mahjongEngine), _views(views) {}

    fw::GamePlatform& gamePlatform() const { return _gamePlatform; }
    MahjongGameModel& model() const { return _model; }
    MahjongEngine& mahjongEngine() const { return _mahjongEngine; }
    MahjongViews& views() const { return _views; }

private:
    fw::GamePlatform& _gamePlatform;
    MahjongGameModel& _model;
    MahjongEngine& _mahjongEngine;
    MahjongViews& _views;
};

}  // namespace mj
