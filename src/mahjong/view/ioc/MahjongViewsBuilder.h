#pragma once
// Builds the view container on the service container's asset registry:
// the layout definition, its builders, the four components (popups, modes,
// levels, main), the screen and the game view, in that order.

#include <memory>

#include "framework/container/GamePlatform.h"
#include "mahjong/view/ioc/MahjongViews.h"

namespace mj {

class MahjongViewsBuilder {
public:
    explicit MahjongViewsBuilder(fw::GamePlatform& gamePlatform) : _gamePlatform(gamePlatform) {}

    std::unique_ptr<MahjongViews> build() const;

private:
    fw::GamePlatform& _gamePlatform;
};

}  // namespace mj
