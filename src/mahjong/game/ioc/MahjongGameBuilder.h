/*
 * Passes four already built parts by reference into a new MahjongGame, copying none of them, so
 * they must outlive the container.
 */
#pragma once

#include <memory>

#include "mahjong/game/ioc/MahjongGame.h"

namespace mj {

// Builds the game container from what start-up has built before it.
class MahjongGameBuilder {
public:
    MahjongGameBuilder(fw::GamePlatform& gamePlatform, MahjongGameModel& model, MahjongEngine& mahjongEngine,
                       MahjongViews& views)
        : _gamePlatform(gamePlatform), _model(model), _mahjongEngine(mahjongEngine), _views(views) {}

    // The builder may be a temporary: the result refers to the four parts themselves, and the
    // caller owns only the container.
    std::unique_ptr<MahjongGame> build() const {
        return std::make_unique<MahjongGame>(_gamePlatform, _model, _mahjongEngine, _views);
    }

private:
    fw::GamePlatform& _gamePlatform;
    MahjongGameModel& _model;
    MahjongEngine& _mahjongEngine;
    MahjongViews& _views;
};

}  // namespace mj
