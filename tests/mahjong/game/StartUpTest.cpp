// Start-up as the desktop program runs it: the order of the steps shows in
// what is there after it, the hooks decide about achievements, and the
// lifecycle stops and resumes frames and sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "RunningGame.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "framework/view/domain/GameConstants.h"
#include "mahjong/game/MahjongApplicationDetails.h"
#include "platform/files/DataDirectory.h"
#include "platform/loop/AppLifecycle.h"
#include "support/CapturedLog.h"

namespace {

using test::RunningGame;

TEST(StartUp, TheModeScreenComesFirstWithTheMusic) {
    RunningGame game;
    EXPECT_EQ(game.application->state(), fw::Application::State::Running);
    auto& views = game.views();
    EXPECT_TRUE(views.mahjongModesComponent().visible());
    EXPECT_FALSE(views.mahjongLevelsComponent().visible());
    EXPECT_FALSE(views.mahjongMainComponent().visible());
    // The popup layer is visible even with an empty queue; it is the queue that says whether a
    // popup is open.
    EXPECT_TRUE(views.mahjongGamePopups().visible());
    EXPECT_TRUE(views.mahjongGamePopups().popupQueue().empty());
    EXPECT_EQ(game.run("state")["screen"], "modeScreen");
    // Before a choice the mode is the number 0; a tap on a mode button makes it a string such as
    // RACE.
    EXPECT_EQ(game.run("state")["mode"], 0) << "a fresh game state";

    // Stacked bottom to top: game, levels, modes, popups.
    auto& screen = views.mahjongScreen();
    // Later children lie over earlier ones, so the popups must come last for their cover to catch
    // touches meant for the screens.
    ASSERT_EQ(screen.numChildren(), 4);
    EXPECT_EQ(screen.getChildAt(0).get(), &views.mahjongMainComponent());
    EXPECT_EQ(screen.getChildAt(3).get(), &views.mahjongGamePopups());

    EXPECT_TRUE(game.game().game().gamePlatform().soundService().soundChannels().contains("GameMusic"));
    EXPECT_EQ(fw::GameConstants::ASPECT_RATIO_MODE, "LANDSCAPE");
    // The pre-instantiation hook filled the achievement ids.
    EXPECT_TRUE(mj::MahjongApplicationDetails::getInstance().achievementThreeStarsAchievement.has_value());
    // Step 1 wrote an empty statistics map, step 4 a fresh game state.
    auto& store = fw::DefaultLocalStorage::getInstance();
    EXPECT_TRUE(store.read("mahjong_statistics_storage_reference").isMap());
    EXPECT_TRUE(store.hasProperty("mahjong_state_storage_reference"));
}

TEST(StartUp, WithTheSoundOffStoredNoMusicPlays) {
    // The file has to be there before the game is constructed, because start-up reads the setting.
    // The stream is a temporary, so it is flushed and closed at the end of this statement.
    std::ofstream(platform::DataDirectory::path() / "mahjong.json") << R"({"soundSetting":"OFF"})";
    RunningGame game;
    // With the sound off no channel is made at all, rather than a silent one.
    EXPECT_TRUE(game.game().game().gamePlatform().soundService().soundChannels().empty());
    EXPECT_EQ(game.run("state")["sound"], "OFF");
}

TEST(StartUp, ScreensAreScaledByTheStageHeightAndCentred) {
    // The design is 1024 x 768. The height gives the scale, 1080 / 768 = 1.40625, and the scaled
    // width is 1440, which leaves (1920 - 1440) / 2 = 240 on either side.
    RunningGame game(1920, 1080);
    EXPECT_DOUBLE_EQ(fw::GameConstants::SCALE_X, 1.40625);
    EXPECT_EQ(fw::GameConstants::STAGE_WIDTH, 1920);
    auto& views = game.views();
    // The casts give the list a single element type, which the loop needs to take four different
    // screens.
    for (fw::BaseLayoutComponent* component :
         {static_cast<fw::BaseLayoutComponent*>(&views.mahjongModesComponent()),
          static_cast<fw::BaseLayoutComponent*>(&views.mahjongLevelsComponent()),
          static_cast<fw::BaseLayoutComponent*>(&views.mahjongMainComponent()),
          static_cast<fw::BaseLayoutComponent*>(&views.mahjongGamePopups())}) {
        EXPECT_DOUBLE_EQ(component->scaleX(), 1.40625) << component->componentName();
        // The design's left edge at 240, wherever the background reaches.
        EXPECT_DOUBLE_EQ(component->x(), 240) << component->componentName();
    }
    // The background, wider than the design, is centred on design x 512.
    auto background = views.mahjongModesComponent().component("Background");
    ASSERT_NE(background, nullptr);
    // The background's position is in the unscaled units of its screen, so its middle is half the
    // design width, 1024 / 2, whatever the stage measures.
    EXPECT_DOUBLE_EQ(background->x() + background->width() / 2, 512);
}

TEST(StartUp, WithoutGamesServicesTheAchievementsButtonStays) {
    // Declared before the game, so that it is in place during start-up and outlives the game.
    test::CapturedLog log;
    RunningGame game(1024, 768, [](test::FakeGamesServices& services) { services.supported = false; });
    // Games services that are not supported still leave the publisher supported, only without a
    // handler, and so the button is kept.
    EXPECT_TRUE(game.game().game().gamePlatform().achievementPublisher().isSupported());
    EXPECT_FALSE(game.game().game().gamePlatform().achievementPublisher().hasAchievementsHandler());
    game.startLevel("normalModeButton");
    EXPECT_TRUE(game.visible("smallAchievementsButton"));
    EXPECT_DOUBLE_EQ(game.views().mahjongMainComponent().x("smallRestartButton"), 56);
}

TEST(StartUp, ABrokenBridgeHidesTheAchievementsButtonAndTheGameGoesOn) {
    test::CapturedLog log;
    // Here creating the extension fails, unlike the case above where it merely reports no support.
    // The publisher then counts as unsupported, which hides the button.
    RunningGame game(1024, 768, [](test::FakeGamesServices& services) { services.failToCreate = true; });
    EXPECT_EQ(game.application->state(), fw::Application::State::Running);
    EXPECT_FALSE(game.game().game().gamePlatform().achievementPublisher().isSupported());
    // The failure is caught and logged, and the application still reaches its running state.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Failed initializing Google Service"), log.lines.end());
    auto& main = game.views().mahjongMainComponent();
    EXPECT_FALSE(main.isVisible("smallAchievementsButton"));
    // These two positions pin down where the pause and info buttons stand once the achievements
    // button is hidden.
    EXPECT_DOUBLE_EQ(main.x("smallPauseButton"), 28);
    EXPECT_DOUBLE_EQ(main.x("smallInfoButton"), 308);
}

TEST(StartUp, DeactivationStopsFramesAndSoundUntilActivation) {
    RunningGame game;
    auto& sound = game.game().game().gamePlatform().soundService();
    game.run("deactivate");
    EXPECT_EQ(game.application->state(), fw::Application::State::Paused);
    EXPECT_FALSE(game.runtime.framesRunning());
    EXPECT_FALSE(platform::AppLifecycle::getInstance().active());
    // The music's channel is stopped but stays in the map; at would throw if it had been removed.
    EXPECT_FALSE(sound.soundChannels().at("GameMusic")->playing());

    game.run("activate");
    EXPECT_EQ(game.application->state(), fw::Application::State::Running);
    EXPECT_TRUE(game.runtime.framesRunning());
    EXPECT_TRUE(sound.soundChannels().at("GameMusic")->playing()) << "the music starts again";
}

TEST(StartUp, TheClockGoesOnWhileTheApplicationIsInTheBackground) {
    RunningGame game;
    game.startLevel("normalModeButton");
    game.run("deactivate");
    // Deactivation stops the frames, yet the level's clock still counts these 2000 ms. Only a
    // pause or an outcome popup holds it.
    game.run("advance 2000");
    EXPECT_EQ(game.text("timer"), "00:02");
}

}  // namespace
