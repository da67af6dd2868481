#pragma once
// The model as the controllers meet it: the store bound, the model built on
// it and the command engine started, with a virtual clock in place of the
// system's (timers tick and deals draw only when the test says).

#include <memory>
#include <string>

#include "framework/engine/store/GameStateStorage.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/ioc/MahjongGameModelBuilder.h"
#include "platform/time/TimeSources.h"
#include "platform/time/VirtualClock.h"

namespace test {

struct ModelRun {
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    platform::ScopedTimeSources timeSources{clock};
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    fw::GameStateStorage stateStorage{storage};
    std::unique_ptr<mj::MahjongGameModel> model;

    ModelRun() {
        storage.init(mj::MahjongProperty::GAME_STORAGE_REFERENCE);
        stateStorage.init(mj::MahjongProperty::GAME_STATE_STORAGE_REFERENCE);
        model = mj::MahjongGameModelBuilder(storage, stateStorage).build();
        model->gameEngine().start();
    }

    fw::GameEngine& engine() { return model->gameEngine(); }
    fw::CommandResult send(const std::string& name, fw::Map args = {}) {
        return engine().process(fw::GameCommand(name, std::move(args)));
    }
    void setMode(const std::string& mode) { send("setMode", {{"mode", mode}}); }
    // One tick of a 1000 ms timer started at a whole second.
    void seconds(int n) { clock->advance(1000.0 * n); }
};

}  // namespace test
