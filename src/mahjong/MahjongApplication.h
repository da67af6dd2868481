#pragma once
// The game's entry: the application frame given the stage size of the
// runtime it runs on (a desktop window's, a device's full screen), the
// start-up image, the root class GameInitializer and the game's two hooks.
// The pre-instantiation hook fills the deployment's achievement ids; the
// post-instantiation hook builds the games-services bridge, whose failure
// leaves the game running without achievements.

#include <memory>

#include "framework/game/Application.h"
#include "framework/googleServices/GoogleGamesServices.h"
#include "mahjong/game/GameInitializer.h"
#include "platform/games/GamesServicesExtension.h"
#include "platform/loop/Runtime.h"

namespace mj {

class MahjongApplication : public fw::Application {
public:
    // The deployment's game-services ids of the four achievements.
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_IN_ONE_MINUTE = "CgkI0Mahjong_in_one_minute";
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_SHUFFLE = "CgkI0Mahjong_without_shuffle";
    static constexpr const char* ACHIEVEMENT_LEVEL_COMPLETED_WITHOUT_UNDO = "CgkI0Mahjong_without_undo";
    static constexpr const char* ACHIEVEMENT_THREE_STARS = "CgkI0Mahjong_three_stars";

    // Both must outlive the application.
    MahjongApplication(platform::Runtime& runtime, platform::GamesServicesExtension& gamesServices);
    ~MahjongApplication() override;

    // The root once the display layer has made it; nullptr before.
    GameInitializer* game() const;

    static void initialiseMahjongApplication(fw::GameInstantiation& root);
    void initialiseServices(fw::GameInstantiation& root);

private:
    platform::GamesServicesExtension& _gamesServices;
    // The bridge and its achievement processor; none when they failed.
    std::unique_ptr<fw::GoogleGamesServices> _googleGamesServices;
};

}  // namespace mj
