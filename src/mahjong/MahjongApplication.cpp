/*
 * Ties the mahjong game to the general application base, which receives the stage rectangle, an
 * optional loading image, a factory for the root object and two start-up callbacks. One callback
 * fills a shared details object with achievement identifiers. The other takes the finished root
 * and attaches achievements, keyboard shortcuts, pausing and the portrait hint to its views. The
 * application owns these helpers through its members.
 */
#include "mahjong/MahjongApplication.h"

#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/game/MahjongApplicationDetails.h"

namespace mj {

// The callback that captures this reads _gamesServices and _options, which are initialised only
// after the base constructor returns, so the base must store it and not call it while
// constructing.
MahjongApplication::MahjongApplication(platform::Runtime& runtime, platform::GamesServicesExtension& gamesServices,
                                       Options options)
    : fw::Application(
          runtime, platform::Rectangle{0, 0, double(runtime.stageWidth()), double(runtime.stageHeight())},
          options.startupImage ? AssetEmbeds::Loading() : nullptr,
          [] { return std::make_shared<GameInitializer>(); }, initialiseMahjongApplication,
          [this](fw::GameInstantiation& root) { initialiseServices(root); }),
      _gamesServices(gamesServices),
      _options(options) {}

MahjongApplication::~MahjongApplication() = default;

// Gives nullptr when there is no root or the root is of another type, so callers must check.
GameInitializer* MahjongApplication::game() const { return dynamic_cast<GameInitializer*>(root()); }

void MahjongApplication::initialiseMahjongApplication(fw::GameInstantiation&) {
    auto& details = MahjongApplicationDetails::getInstance();
    details.achievementLevelCompletedInOneMinute = ACHIEVEMENT_LEVEL_COMPLETED_IN_ONE_MINUTE;
    details.achievementLevelCompletedWithoutShuffle = ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_SHUFFLE;
    details.achievementLevelCompletedWithoutUndo = ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_UNDO;
    details.achievementThreeStarsAchievement = ACHIEVEMENT_THREE_STARS;
}

void MahjongApplication::initialiseServices(fw::GameInstantiation& root) {
    // A reference cast: a root of any other type throws std::bad_cast here instead of yielding
    // null.
    auto& initializer = dynamic_cast<GameInitializer&>(root);
    fw::GamePlatform& services = initializer.game().gamePlatform();
    MahjongViews& views = initializer.game().views();
    // The one failure start-up survives: the game then runs without
    // achievements, and the button bar hides its achievements button.
    _googleGamesServices = fw::GoogleGamesServices::initialise(services.achievementPublisher(), _gamesServices);
    // Checked after the services were initialised, so a handler already registered by then keeps
    // its place and no popup controller is made.
    if (_gamesServices.isStandIn() && !services.achievementPublisher().hasAchievementsHandler()) {
        _achievementsPopup = std::make_unique<AchievementsPopupController>(
            services.achievementPublisher(), services.gameStatisticsProcessor(),
            initializer.controllers().mahjongGameTimerController(), views.mahjongMainComponent(),
            views.mahjongGamePopups());
        services.achievementPublisher().addAchievementsHandler(*_achievementsPopup);
    }
    _keyboardShortcuts = std::make_unique<KeyboardShortcuts>(views);
    if (_options.pauseWhenLeavingForeground) _foregroundPause = std::make_unique<ForegroundPause>(views);
    // After the pause: a level turned portrait is paused before it is covered.
    if (_options.portraitHint && initializer.stage()) _portraitHint = std::make_unique<PortraitHint>(*initializer.stage());
}

}  // namespace mj
