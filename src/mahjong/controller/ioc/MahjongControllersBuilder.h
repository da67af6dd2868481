#pragma once
// Builds the eleven controllers on the service container, the model and the
// views. Each controller registers its tap listeners by control name in its
// constructor, which works before the components have built themselves.

#include <memory>

#include "framework/container/GamePlatform.h"
#include "mahjong/controller/ioc/MahjongControllers.h"
#include "mahjong/model/ioc/MahjongGameModel.h"
#include "mahjong/view/ioc/MahjongViews.h"

namespace mj {

class MahjongControllersBuilder {
public:
    MahjongControllersBuilder(fw::GamePlatform& gamePlatform, MahjongGameModel& model, MahjongViews& views)
        : _gamePlatform(gamePlatform), _model(model), _views(views) {}

    std::unique_ptr<MahjongControllers> build() const;

private:
    fw::GamePlatform& _gamePlatform;
    MahjongGameModel& _model;
    MahjongViews& _views;
};

}  // namespace mj
