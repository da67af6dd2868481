// The software renderer of a window redraws only the areas that changed.
// Here the real game runs with that renderer, frame after frame as its
// timers and taps ask, through the screens, a board mid-fade and every
// popup opening over a board, at window sizes whose layout scales are
// fractional: at every step the picture the partial redraws left must be
// the whole frame's, pixel for pixel, and the software renderer's whole
// frames must look like the GPU renderer's.
//
// Only the desktop redraws parts of frames; the web draws whole frames on
// the GPU, so this is not built for node.
#ifndef __EMSCRIPTEN__

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "RunningGame.h"
#include "support/RedrawEverything.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using test::RunningGame;

// The part of a frame where two pictures differ.
struct Difference {
    int pixels = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

Difference differenceOf(const platform::Image& a, const platform::Image& b, int tolerance = 0) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return {a.width * a.height, 0, 0, a.width, a.height};
    d.left = a.width, d.top = a.height;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = (std::size_t(y) * a.width + x) * 4;
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
            if (worst <= tolerance) continue;
            ++d.pixels;
            d.left = std::min(d.left, x), d.top = std::min(d.top, y);
            d.right = std::max(d.right, x), d.bottom = std::max(d.bottom, y);
        }
    }
    return d;
}

std::filesystem::path artifacts() {
    auto folder = std::filesystem::path(MAHJONG_BINARY_DIR) / "artifacts" / "frames";
    std::filesystem::create_directories(folder);
    return folder;
}

class FrameExactness : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    FrameExactness() : game(GetParam().first, GetParam().second) {
        game.runtime.setDrawsFrames(true);
        game.runtime.sdlRenderer().setRedrawsAreas(true);
    }

    platform::Stage& stage() { return *game.application->stage(); }

    // The output as the partial redraws left it (subtrees that did not
    // change copied from the frame before), against one whole frame of the
    // same stage with every object drawn anew. The whole frame is then what
    // the next ones redraw on.
    void expectLikeAWholeFrame(const std::string& what) {
        SCOPED_TRACE(what);
        platform::SdlRenderer& renderer = game.runtime.sdlRenderer();
        // Whatever the last timer changed is drawn as the next frame would.
        if (stage().needsRedraw()) stage().render(renderer);
        const platform::Image partial = renderer.readPixels();
        renderer.forgetLastFrame();
        test::redrawEverything(stage());
        stage().render(renderer);
        const platform::Image whole = renderer.readPixels();
        const Difference d = differenceOf(partial, whole);
        if (d.pixels == 0) return;
        const std::string name = what + "-" + std::to_string(whole.width) + "x" + std::to_string(whole.height);
        platform::writePngFile(partial, artifacts() / (name + "-partial.png"));
        platform::writePngFile(whole, artifacts() / (name + "-whole.png"));
        ADD_FAILURE() << d.pixels << " pixels differ within x " << d.left << "-" << d.right << ", y " << d.top
                      << "-" << d.bottom << " (pictures in " << artifacts().string() << ")";
    }

    // Frames as the loop draws them, checked at each of `steps` ms.
    void watch(const std::string& what, std::initializer_list<double> steps) {
        double at = 0;
        for (double step : steps) {
            game.run("advance " + std::to_string(int(step - at)));
            at = step;
            expectLikeAWholeFrame(what + "-" + std::to_string(int(step)) + "ms");
        }
    }

    RunningGame game;
};

TEST_P(FrameExactness, PartialRedrawsOfRealScreensEqualWholeFrames) {
    watch("modeScreen", {16, 300, 1000});
    game.run("tap normalModeButton");
    watch("levelPage", {16, 150, 600});
    game.run("tap levelButton1");
    if (!game.popups().empty() && game.popups().back() == "buttonInfoPopup") {
        watch("tutorialOpening", {16, 100, 250, 600});
        game.run("tap buttonInfoPopupPlayButton");
    }
    watch("board", {16, 200, 1000, 2000});

    // A pair removed: its fade, frame by frame.
    ASSERT_TRUE(game.playPair());
    watch("boardMidFade", {16, 50, 100, 200, 400, 1000});

    // The popups a player opens over the board.
    game.run("tap smallPauseButton");
    watch("pauseOpening", {16, 60, 120, 250, 600});
    game.run("tap gamePausedPopupInfoButtons");
    watch("helpOverPause", {16, 120, 600});
    game.run("tap normalModeInfoPopupPage1NextButton");
    watch("helpPage2", {16, 600});
    game.run("tap normalModeInfoPopupPage2CloseButtons");
    game.run("tap gamePausedPopupPlayButtons");
    watch("pauseClosing", {16, 120, 600});

    // The outcome popups, as the board opens them: clock stopped, over the board.
    for (const char* popup : {"noMoreMoves", "levelFailedPopup", "noMoreTime"}) {
        game.controllers().mahjongGameTimerController().stop();
        game.views().mahjongGamePopups().addPopupToQueue(popup);
        watch(std::string(popup) + "Opening", {16, 60, 120, 250, 600});
        game.views().mahjongGamePopups().removePopupFromQueue(popup);
        watch(std::string(popup) + "Closed", {16, 600});
        game.controllers().mahjongGameTimerController().start();
    }

    // The last pair's fade under "Level complete!" (or "No more moves" on the way).
    for (int pairs = 0; pairs < 200; ++pairs) {
        const auto open = game.popups();
        if (!open.empty() && open.back() == "levelCompleted") break;
        if (!open.empty() && open.back() == "noMoreMoves") {
            watch("noMoreMovesByPlay", {16, 100, 300});
            game.run("tap noMoreMovesYesButton");
            watch("afterShuffle", {16, 300});
        } else {
            ASSERT_TRUE(game.playPair());
            if (pairs % 8 == 0) watch("pairGone", {16, 120});
        }
    }
    ASSERT_EQ(game.popups().back(), "levelCompleted");
    watch("levelCompleted", {16, 50, 100, 150, 200, 300, 500, 800, 1500, 3000});
}

// An offscreen window's GL renderer (Mesa's llvmpipe where there is no GPU).
class GpuOutput {
public:
    GpuOutput(int width, int height) {
        if (SDL_VideoInit("offscreen") != 0) return;
        _video = true;
        _window = SDL_CreateWindow("frames", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (_window) _sdl = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        // Drawn into a texture, so that the frame can be read after its present.
        if (_sdl) _target = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (_target) {
            SDL_SetRenderTarget(_sdl, _target);
            renderer = std::make_unique<platform::SdlRenderer>(_sdl);
        }
    }
    ~GpuOutput() {
        renderer.reset();
        if (_target) SDL_DestroyTexture(_target);
        if (_sdl) SDL_DestroyRenderer(_sdl);
        if (_window) SDL_DestroyWindow(_window);
        if (_video) SDL_VideoQuit();
    }
    std::unique_ptr<platform::SdlRenderer> renderer;  // null without GL

private:
    bool _video = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    SDL_Texture* _target = nullptr;
};

TEST_P(FrameExactness, SoftwareFramesLookLikeTheGpuRenderersFrames) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa's drivers, loaded and unloaded by SDL, leave allocations that
    // the leak checker reports at exit with no frame of ours.
    GTEST_SKIP() << "the GL driver is not ours to check for leaks";
#endif
    GpuOutput gpu(GetParam().first, GetParam().second);
    if (!gpu.renderer || gpu.renderer->driverName() == "software") GTEST_SKIP() << "no GL renderer here";
    platform::SdlRenderer& software = game.runtime.sdlRenderer();
    gpu.renderer->setLetterbox(software.letterbox());
    auto compare = [&](const std::string& what) {
        SCOPED_TRACE(what);
        game.run("advance 1000");
        stage().markChanged();
        stage().render(software);
        const platform::Image soft = software.readPixels();
        stage().markChanged();
        stage().render(*gpu.renderer);
        const platform::Image hard = gpu.renderer->readPixels();
        // The software renderer samples the nearest texel where GL filters:
        // edges of scaled art differ a little, nothing else may.
        const Difference d = differenceOf(soft, hard, 48);
        const double share = double(d.pixels) / (double(soft.width) * soft.height);
        if (share > 0.015) {
            const std::string name = what + "-" + std::to_string(soft.width) + "x" + std::to_string(soft.height);
            platform::writePngFile(soft, artifacts() / (name + "-software.png"));
            platform::writePngFile(hard, artifacts() / (name + "-gpu.png"));
        }
        EXPECT_LE(share, 0.015) << d.pixels << " pixels differ within x " << d.left << "-" << d.right << ", y "
                               << d.top << "-" << d.bottom;
    };
    compare("modeScreen");
    game.run("tap normalModeButton");
    compare("levelPage");
    game.run("tap levelButton1");
    if (!game.popups().empty() && game.popups().back() == "buttonInfoPopup") game.run("tap buttonInfoPopupPlayButton");
    compare("board");
    game.run("tap smallPauseButton");
    compare("pause");
    game.run("tap gamePausedPopupPlayButtons");
    for (const char* popup : {"noMoreMoves", "levelCompleted"}) {
        game.controllers().mahjongGameTimerController().stop();
        game.views().mahjongGamePopups().addPopupToQueue(popup);
        compare(popup);
        game.views().mahjongGamePopups().removePopupFromQueue(popup);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FrameExactness,
                         ::testing::Values(std::pair{960, 640}, std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& test) {
                             return std::to_string(test.param.first) + "x" + std::to_string(test.param.second);
                         });

}  // namespace

#endif  // __EMSCRIPTEN__
