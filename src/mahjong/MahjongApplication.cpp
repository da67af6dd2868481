#include "mahjong/MahjongApplication.h"

#include <exception>

#include "framework/core/Trace.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/game/MahjongApplicationDetails.h"

namespace mj {

MahjongApplication::MahjongApplication(platform::Runtime& runtime, platform::GamesServicesExtension& gamesServices)
    : fw::Application(
          runtime, platform::Rectangle{0, 0, double(runtime.stageWidth()), double(runtime.stageHeight())},
          AssetEmbeds::Loading(), [] { return std::make_shared<GameInitializer>(); }, initialiseMahjongApplication,
          [this](fw::GameInstantiation& root) { initialiseServices(root); }),
      _gamesServices(gamesServices) {}

MahjongApplication::~MahjongApplication() = default;

GameInitializer* MahjongApplication::game() const { return dynamic_cast<GameInitializer*>(root()); }

void MahjongApplication::initialiseMahjongApplication(fw::GameInstantiation&) {
    auto& details = MahjongApplicationDetails::getInstance();
    details.achievementLevelCompletedInOneMinute = ACHIEVEMENT_LEVEL_COMPLETED_IN_ONE_MINUTE;
    details.achievementLevelCompletedWithoutShuffle = ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_SHUFFLE;
    details.achievementLevelCompletedWithoutUndo = ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_UNDO;
    details.achievementThreeStarsAchievement = ACHIEVEMENT_THREE_STARS;
}

void MahjongApplication::initialiseServices(fw::GameInstantiation& root) {
    fw::AchievementPublisher& publisher =
        dynamic_cast<GameInitializer&>(root).game().gamePlatform().achievementPublisher();
    // The one failure start-up survives: the game then runs without
    // achievements, and the button bar hides its achievements button.
    try {
        _googleGamesAPI = std::make_unique<fw::GoogleGamesAPI>(_gamesServices);
        _achievementProcessor = std::make_unique<fw::GoogleGamesAchievementProcessor>(*_googleGamesAPI, publisher);
        publisher.setIsSupported(true);
    } catch (const std::exception&) {
        _achievementProcessor.reset();
        _googleGamesAPI.reset();
        publisher.setIsSupported(false);
        fw::trace("Failed initializing Google Service");
    }
}

}  // namespace mj
