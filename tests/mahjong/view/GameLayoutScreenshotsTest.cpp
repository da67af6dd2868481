// Headless pictures of every screen and every popup of the game at a 4:3 and
// a 16:9 size, for review: <build>/artifacts/layout/<name>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/HeadlessRuntime.h"
#include "platform/sdl/PngFile.h"
#include "GameLayoutScreens.h"

namespace {

// A few tiles in the board's place, so the game screen reads as it plays.
void layStandInBoard(test::LaidOutScreens& screens) {
    auto board = screens.gameScreen->component<platform::Container>("mahjongContainer");
    const int columns = 12, rows = 6;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The 72 places outnumber the 42 faces, so numbering starts over: row 3, column 5
            // gives 41 % 42 + 1 = 42, and the next place gives 1.
            const int face = (r * columns + c) % 42 + 1;
            // The background goes in first so that the pattern, a later child at the same
            // position, is drawn on top of it.
            for (const std::string& part : {std::string("state_normal"), "pattern_" + std::to_string(face)}) {
                auto tile = std::make_shared<platform::Picture>(
                    screens.assets.getAtlasTexture("Game", "game/screens/mainScreen/mahjong/" + part));
                // Centres the grid on (512, 397): 12 columns of 54 make 648, so the first lies at
                // 512 - 324 = 188; 6 rows of 67 make 402, so the first lies at 397 - 201 = 196.
                tile->setPosition(512 - columns * 54 / 2.0 + c * 54, 397 - rows * 67 / 2.0 + r * 67);
                board->addChild(tile);
            }
        }
    }
}

class GameLayoutScreenshots : public ::testing::TestWithParam<std::pair<int, int>> {};

}  // namespace

TEST_P(GameLayoutScreenshots, OfEveryScreenAndPopup) {
    const int width = GetParam().first;
    const int height = GetParam().second;
    platform::HeadlessRuntime runtime(width, height);
    test::LaidOutScreens screens(width, height);
    layStandInBoard(screens);
    // The runtime gets a raw pointer and screens keeps ownership of the stage, so pictures must be
    // taken while screens lives.
    runtime.setScene(screens.stage.get());
    const auto folder = std::filesystem::path(MAHJONG_BINARY_DIR) / "artifacts" / "layout";
    std::filesystem::create_directories(folder);
    const std::string size = "-" + std::to_string(width) + "x" + std::to_string(height) + ".png";

    auto shoot = [&](const std::string& name) {
        const platform::Image shot = runtime.capture();
        // Written before the check, so a picture that fails it is still there to look at.
        platform::writePngFile(shot, folder / (name + size));
        // Something was drawn: the middle of the screen is not the stage's black.
        EXPECT_NE(shot.pixel(width / 2, height / 2), platform::Color::rgb(0x000000)) << name;
    };
    screens.show(screens.modeScreen);
    shoot("modeScreen");
    screens.show(screens.levelScreen);
    shoot("levelScreen");
    screens.show(screens.gameScreen);
    shoot("gameScreen");
    for (const std::string& popup : test::popupNames(screens.definition)) {
        // The game screen is still the visible one of the three. Taking the popup off again before
        // the next round keeps the queue from holding two.
        screens.gamePopups->addPopupToQueue(popup);
        shoot("popup-" + popup);
        screens.gamePopups->removePopupFromQueue(popup);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameLayoutScreenshots,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}),
                         [](const auto& instance) {
                             return std::to_string(instance.param.first) + "x" + std::to_string(instance.param.second);
                         });
