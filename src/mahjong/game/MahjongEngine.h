#pragma once
// The game's engine object: its embedded assets, its achievement rules and
// its game story.

#include <memory>

#include "framework/achievements/GameStatisticsProcessor.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/controller/achievement/MahjongAchievements.h"
#include "mahjong/game/MahjongGameStory.h"

namespace mj {

class MahjongEngine {
public:
    MahjongEngine(std::shared_ptr<AssetEmbeds> embeddedAssets, std::unique_ptr<MahjongAchievements> achievements,
                  std::unique_ptr<MahjongGameStory> gameStory)
        : _embeddedAssets(std::move(embeddedAssets)),
          _achievements(std::move(achievements)),
          _gameStory(std::move(gameStory)) {}

    // The statistics processor must have been initialised: it keeps the
    // handlers the rules register only from then on.
    void init(fw::GameStatisticsProcessor& gameStatisticsProcessor) {
        _achievements->init(gameStatisticsProcessor);
        _gameStory->init(gameStatisticsProcessor);
    }

    const std::shared_ptr<AssetEmbeds>& embeddedAssets() const { return _embeddedAssets; }
    MahjongAchievements& achievements() const { return *_achievements; }
    MahjongGameStory& gameStory() const { return *_gameStory; }

private:
    std::shared_ptr<AssetEmbeds> _embeddedAssets;
    std::unique_ptr<MahjongAchievements> _achievements;
    std::unique_ptr<MahjongGameStory> _gameStory;
};

}  // namespace mj
