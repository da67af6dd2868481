// Draws every face on each of the three tile bodies through the registry and
// the display list, headless, and keeps the picture for review:
// <build>/artifacts/tile-art.png.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/assets/GameAssets.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/sdl/HeadlessRuntime.h"
#include "platform/sdl/PngFile.h"

namespace {

constexpr int COLUMNS = 14, TILE_W = 58, STEP_X = 62, STEP_Y = 76, MARGIN = 10;
const char* const LOOKS[] = {"normal", "disabled", "selected"};
const std::string MAHJONG = "game/screens/mainScreen/mahjong/";

int brightness(platform::Color c) { return c.r + c.g + c.b; }

TEST(TileArt, EveryFaceOnEveryBodyRendersHeadless) {
    const int rowsPerLook = (42 + COLUMNS - 1) / COLUMNS;
    const int width = 2 * MARGIN + COLUMNS * STEP_X, height = 2 * MARGIN + 3 * rowsPerLook * STEP_Y;
    platform::HeadlessRuntime runtime(width, height);
    fw::GameAssets assets;
    assets.init(std::make_shared<mj::AssetEmbeds>());
    assets.setContentScaleFactor(1);

    const platform::Color ground = platform::Color::rgb(0x6E2A1A);
    auto stage = std::make_shared<platform::Stage>(width, height, ground);
    auto origin = [&](int look, int face) {
        const int i = face - 1;
        return std::pair{MARGIN + (i % COLUMNS) * STEP_X, MARGIN + (look * rowsPerLook + i / COLUMNS) * STEP_Y};
    };
    for (int look = 0; look < 3; ++look) {
        const auto body = assets.getAtlasTexture("Game", MAHJONG + "state_" + LOOKS[look]);
        ASSERT_NE(body, nullptr) << LOOKS[look];
        for (int face = 1; face <= 42; ++face) {
            const auto picture = assets.getAtlasTexture("Game", MAHJONG + "pattern_" + std::to_string(face));
            ASSERT_NE(picture, nullptr) << face;
            const auto [x, y] = origin(look, face);
            for (const auto& texture : {body, picture}) {
                auto shown = std::make_shared<platform::Picture>(texture);
                shown->setPosition(x, y);
                stage->addChild(shown);
            }
        }
    }
    runtime.setScene(stage.get());
    const platform::Image shot = runtime.capture();
    const auto path = std::filesystem::path(MAHJONG_BINARY_DIR) / "artifacts" / "tile-art.png";
    std::filesystem::create_directories(path.parent_path());
    platform::writePngFile(shot, path);

    // A spot of bare top surface (beside the corner index, above the
    // picture) in each look: ivory, a dimmer ivory, gold.
    auto surface = [&](int look) {
        const auto [x, y] = origin(look, 34);  // the white dragon leaves the top right bare
        return shot.pixel(x + 46, y + 8);
    };
    const platform::Color normal = surface(0), disabled = surface(1), selected = surface(2);
    EXPECT_GT(normal.r, 230);
    EXPECT_GT(normal.g, 220);
    EXPECT_GT(normal.b, 190);
    EXPECT_LT(brightness(disabled), brightness(normal) - 30) << "blocked tiles are visibly dimmer";
    EXPECT_LT(selected.b, normal.b - 40) << "selected tiles are gold";
    EXPECT_EQ(shot.pixel(MARGIN + TILE_W + 2, MARGIN + 20), ground) << "nothing between the tiles";

    // The faces are drawn over the bodies: the red dragon's centre is red,
    // the green one's green.
    const auto [rx, ry] = origin(0, 32);
    const platform::Color red = shot.pixel(rx + 27, ry + 39);
    EXPECT_GT(red.r, red.g + 80);
    const auto [gx, gy] = origin(0, 33);
    int greenish = 0;
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            const platform::Color c = shot.pixel(gx + 28 + dx, gy + 39 + dy);
            greenish += c.g > c.r + 40;
        }
    }
    EXPECT_GT(greenish, 20);
    assets.dispose();
}

}  // namespace
