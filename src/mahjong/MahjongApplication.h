#pragma once
// The game's entry: the application frame given the stage size of the
// runtime it runs on (a desktop window's, a device's full screen), the
// start-up image, the root class GameInitializer and the game's two hooks.
// The pre-instantiation hook fills the deployment's achievement ids; the
// post-instantiation hook builds the games-services bridge, whose failure
// leaves the game running without achievements, and gives the game the
// conveniences of its platform: the keyboard shortcuts, the pause when the
// application leaves the foreground during play, and, where no
// games-services platform took the achievements button, the game's own
// achievements popup, and, in a desktop window, the hint to turn a portrait
// window.

#include <memory>

#include "framework/game/Application.h"
#include "framework/googleServices/GoogleGamesServices.h"
#include "mahjong/controller/AchievementsPopupController.h"
#include "mahjong/game/GameInitializer.h"
#include "mahjong/view/components/PortraitHint.h"
#include "mahjong/view/input/ForegroundPause.h"
#include "mahjong/view/input/KeyboardShortcuts.h"
#include "platform/games/GamesServicesExtension.h"
#include "platform/loop/Runtime.h"

namespace mj {

struct MahjongApplicationOptions {
    // Leaving the foreground during play opens the pause popup, so the clock
    // does not run while the player is away. Off, the clock goes on in the
    // background as it always has; the program turns it on.
    bool pauseWhenLeavingForeground = false;
    // The start-up image until the first frame. A web page shows its own
    // over the canvas until the first screen is drawn, so the program there
    // draws none.
    bool startupImage = true;
    // A window narrower than tall shows the hint to turn it over the game
    // (PortraitHint). A web page covers its canvas with its own.
    bool portraitHint = false;
};

class MahjongApplication : public fw::Application {
public:
    // The deployment's game-services ids of the four achievements.
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_IN_ONE_MINUTE = "CgkI0Mahjong_in_one_minute";
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_SHUFFLE = "CgkI0Mahjong_without_shuffle";
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_UNDO = "CgkI0Mahjong_without_undo";
    static constexpr const char* ACHIEVEMENT_THREE_STARS = "CgkI0Mahjong_three_stars";

    using Options = MahjongApplicationOptions;

    // Both must outlive the application.
    MahjongApplication(platform::Runtime& runtime, platform::GamesServicesExtension& gamesServices,
                       Options options = {});
    ~MahjongApplication() override;

    // The root once the display layer has made it; nullptr before.
    GameInitializer* game() const;

    static void initialiseMahjongApplication(fw::GameInstantiation& root);
    void initialiseServices(fw::GameInstantiation& root);

private:
    platform::GamesServicesExtension& _gamesServices;
    Options _options;
    // The bridge and its achievement processor; none when they failed.
    std::unique_ptr<fw::GoogleGamesServices> _googleGamesServices;
    // None where a games-services platform shows its own.
    std::unique_ptr<AchievementsPopupController> _achievementsPopup;
    std::unique_ptr<KeyboardShortcuts> _keyboardShortcuts;
    std::unique_ptr<ForegroundPause> _foregroundPause;
    std::unique_ptr<PortraitHint> _portraitHint;
};

}  // namespace mj
