/*
 * Hands each storage name to the service that uses it, in a fixed order, and the asset catalogue
 * to the registry last.
 */
#include "framework/container/GamePlatform.h"

namespace fw {

void GamePlatform::init(const std::string& storageReference, const std::string& gameStateStorageReference,
                        const std::string& gameStatisticsStorageReference,
                        const std::string& gameLevelStorageReference,
                        std::shared_ptr<EmbeddedAssets> embeddedAssets) {
    _m.storage->init(storageReference);
    _m.gameStateStorage->init(gameStateStorageReference);
    // Receives the store opened two calls above along with its own name.
    _m.gameStatisticsProcessor->init(gameStatisticsStorageReference, *_m.storage);
    _m.gameLevelStorage->init(gameLevelStorageReference);
    _m.gameAssets->init(std::move(embeddedAssets));
}

}  // namespace fw
