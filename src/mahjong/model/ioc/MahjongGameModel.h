#pragma once
// The model container: the records store, the command handler and the
// command engine over it, the winnable-deals setting, the text map and the
// modes whose help has been shown.
// Built once by MahjongGameModelBuilder; it lives as long as the process.

#include <memory>

#include "framework/engine/GameEngine.h"
#include "framework/text/TextMap.h"
#include "mahjong/model/Mahjong.h"
#include "mahjong/model/store/ModeHelpStore.h"
#include "mahjong/model/store/RewardsStore.h"
#include "mahjong/model/store/WinnableDealsStore.h"

namespace mj {

class MahjongGameModel {
public:
    MahjongGameModel(std::unique_ptr<RewardsStore> rewardStore, std::unique_ptr<Mahjong> mahjong,
                     std::unique_ptr<fw::GameEngine> gameEngine, std::unique_ptr<WinnableDealsStore> winnableDeals,
                     std::unique_ptr<fw::TextMap> textMap, std::unique_ptr<ModeHelpStore> modeHelp)
        : _rewardStore(std::move(rewardStore)),
          _mahjong(std::move(mahjong)),
          _gameEngine(std::move(gameEngine)),
          _winnableDeals(std::move(winnableDeals)),
          _textMap(std::move(textMap)),
          _modeHelp(std::move(modeHelp)) {}

    RewardsStore& rewardStore() const { return *_rewardStore; }
    Mahjong& mahjong() const { return *_mahjong; }
    fw::GameEngine& gameEngine() const { return *_gameEngine; }
    WinnableDealsStore& winnableDeals() const { return *_winnableDeals; }
    const fw::TextMap& textMap() const { return *_textMap; }
    ModeHelpStore& modeHelp() const { return *_modeHelp; }

private:
    // Members go in reverse order: the engine, which refers to the handler,
    // before the handler, which refers to the records store.
    std::unique_ptr<RewardsStore> _rewardStore;
    std::unique_ptr<Mahjong> _mahjong;
    std::unique_ptr<fw::GameEngine> _gameEngine;
    std::unique_ptr<WinnableDealsStore> _winnableDeals;
    std::unique_ptr<fw::TextMap> _textMap;
    std::unique_ptr<ModeHelpStore> _modeHelp;
};

}  // namespace mj
