#pragma once

#include <memory>

#include "framework/engine/store/GameStateStorage.h"
#include "framework/storage/Storage.h"
#include "mahjong/model/ioc/MahjongGameModel.h"

namespace mj {

// Builds the model container on the service container's store and
// game-state storage. Neither is touched here: the store is bound and the
// engine started later, at start-up.
class MahjongGameModelBuilder {
public:
    MahjongGameModelBuilder(fw::Storage& storage, fw::GameStateStorage& gameStateStorage)
        : _storage(storage), _gameStateStorage(gameStateStorage) {}

    std::unique_ptr<MahjongGameModel> build() const;

private:
    fw::Storage& _storage;
    fw::GameStateStorage& _gameStateStorage;
};

}  // namespace mj
