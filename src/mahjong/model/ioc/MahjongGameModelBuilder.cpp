/*
 * Builds the model from the bottom up, each part on the one before: records store, command
 * handler, then engine.
 */
#include "mahjong/model/ioc/MahjongGameModelBuilder.h"

#include "framework/text/BaseTextMap.h"

namespace mj {

std::unique_ptr<MahjongGameModel> MahjongGameModelBuilder::build() const {
    auto textMap = std::make_unique<fw::BaseTextMap>();
    auto rewardStore = std::make_unique<RewardsStore>(_storage);
    auto mahjong = std::make_unique<Mahjong>(_storage, *rewardStore);
    auto gameEngine = std::make_unique<fw::GameEngine>(_gameStateStorage, *mahjong);
    // Moving the pointers leaves the objects where they are, so the references the handler and
    // engine took stay valid.
    return std::make_unique<MahjongGameModel>(std::move(rewardStore), std::move(mahjong), std::move(gameEngine),
                                              std::make_unique<WinnableDealsStore>(_storage), std::move(textMap),
                                              std::make_unique<ModeHelpStore>(_storage));
}

}  // namespace mj
