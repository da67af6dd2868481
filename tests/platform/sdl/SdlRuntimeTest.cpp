#include "platform/sdl/SdlRuntime.h"

#include <gtest/gtest.h>

#include "platform/loop/AppLifecycle.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/Timer.h"
#include "support/QuadScene.h"

namespace {

using platform::TouchPhase;

// The device runtime under SDL's dummy video driver (set for the tests): a
// real window and event loop, software-rendered.
struct SdlRuntimeTest : ::testing::Test {
    platform::SdlRuntime runtime;
    test::QuadScene scene;

    void SetUp() override {
        runtime.setScene(&scene);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void resizeWindow(int w, int h) {
        SDL_SetWindowSize(runtime.window(), w, h);
        runtime.runOnce();
    }
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    }
    void pushFinger(Uint32 type, SDL_FingerID finger, float fx, float fy, SDL_TouchID device = 5) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = fx, e.tfinger.y = fy;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlRuntimeTest, OpensTheDesktopWindowAtItsFirstSize) {
    int w = 0, h = 0;
    SDL_GetWindowSize(runtime.window(), &w, &h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 640);
    EXPECT_EQ(SDL_GetWindowFlags(runtime.window()) & SDL_WINDOW_RESIZABLE, Uint32(SDL_WINDOW_RESIZABLE));
    EXPECT_STREQ(SDL_GetWindowTitle(runtime.window()), "Mahjong");
    EXPECT_EQ(runtime.stageWidth(), 960);
    EXPECT_EQ(runtime.stageHeight(), 640);
}

TEST(SdlRuntimeWindow, AFirstWindowFitsTheDisplayInTheDesignsShape) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    platform::SdlRuntime runtime({.fitDisplay = true});
    const platform::WindowPlacement placement = runtime.placement();
    EXPECT_EQ(placement.height, static_cast<int>(usable.h * 0.8));
    EXPECT_EQ(placement.width, placement.height * 4 / 3);
    EXPECT_LE(placement.width, usable.w);
    EXPECT_FALSE(placement.fullScreen);
    EXPECT_EQ(runtime.stageHeight(), placement.height) << "text grows with the window";
}

TEST(SdlRuntimeWindow, OpensWhereTheLastRunLeftItAndFullScreenAgain) {
    const platform::WindowPlacement left{40, 30, 700, 500, false};
    {
        platform::SdlRuntime runtime({.placement = left, .fitDisplay = true});
        EXPECT_EQ(runtime.placement(), left);
    }
    platform::SdlRuntime full({.placement = platform::WindowPlacement{40, 30, 700, 500, true}});
    EXPECT_NE(SDL_GetWindowFlags(full.window()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(full.placement(), (platform::WindowPlacement{40, 30, 700, 500, true}))
        << "the windowed size is the one it returns to";

    // A window left on a display that is gone opens at its first size.
    platform::SdlRuntime elsewhere({.placement = platform::WindowPlacement{90000, 90000, 700, 500, false}});
    EXPECT_EQ(elsewhere.placement().width, 960);
}

TEST_F(SdlRuntimeTest, AResizedWindowLetterboxesTheStageAndMapsTouchesBack) {
    int resizes = 0;
    auto sub = platform::AppLifecycle::getInstance().onResize([&](int, int) { ++resizes; });
    resizeWindow(1920, 1080);
    EXPECT_EQ(runtime.stageWidth(), 960);  // the layout keeps its size
    EXPECT_EQ(runtime.stageHeight(), 640);
    EXPECT_DOUBLE_EQ(runtime.contentScaleFactor(), 1.6875);
    EXPECT_EQ(resizes, 0);

    // The mouse at window pixels, fingers at fractions of the window.
    pushMouse(SDL_MOUSEBUTTONDOWN, int(150 + 100 * 1.6875), int(50 * 1.6875));
    pushMouse(SDL_MOUSEMOTION, 960, 540);
    pushMouse(SDL_MOUSEBUTTONUP, 960, 540);
    pushFinger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 9, 150.f / 1920, 0);
    runtime.runOnce();

    ASSERT_EQ(scene.touches.size(), 5u);
    EXPECT_EQ(scene.touches[0].id, platform::SdlEventRouter::MOUSE_TOUCH_ID);
    EXPECT_EQ(scene.touches[0].phase, TouchPhase::Began);
    EXPECT_NEAR(scene.touches[0].x, 100, 0.5);
    EXPECT_NEAR(scene.touches[0].y, 50, 0.5);
    EXPECT_EQ(scene.touches[1].phase, TouchPhase::Moved);
    EXPECT_NEAR(scene.touches[1].x, 480, 1e-3);  // the window's centre is the stage's
    EXPECT_NEAR(scene.touches[1].y, 320, 1e-3);
    EXPECT_EQ(scene.touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(scene.touches[3].id, 9);
    EXPECT_NEAR(scene.touches[3].x, 480, 1e-3);
    EXPECT_NEAR(scene.touches[4].x, 0, 1e-3);  // the bar's inner edge is the stage's left edge
}

TEST_F(SdlRuntimeTest, EventsSynthesisedFromTheOtherDeviceAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;  // a mouse press made from a finger
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // a finger made from the mouse
    pushMouse(SDL_MOUSEMOTION, 10, 10);  // a move with no press before it
    runtime.runOnce();
    EXPECT_TRUE(scene.touches.empty());
}

TEST_F(SdlRuntimeTest, TheLoopDeliversTimerTicksAndNotificationsInTurnUntilQuit) {
    std::vector<std::string> log;
    platform::Timer timer(20, [&] {
        log.push_back("tick");
        if (log.size() == 3) runtime.post([&] { log.push_back("notification"); runtime.quit(); });
    });
    platform::Timer giveUp(10'000, [&] { runtime.quit(); });
    timer.start();
    giveUp.start();
    runtime.run();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick", "notification"}));
    // The still scene was drawn, but not at every frame (which would be four
    // times): once, or twice if the window was exposed meanwhile.
    EXPECT_GE(scene.renders, 1);
    EXPECT_LE(scene.renders, 2);
}

// As after a lost GPU context given back empty: the new renderer has every
// texture again and draws the frame the old one drew.
TEST_F(SdlRuntimeTest, ARenewedRendererDrawsTheSameFrameWithItsTextures) {
    auto image = std::make_shared<platform::Image>(2, 2);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        image->rgba[i] = static_cast<std::uint8_t>(40 * i);
        image->rgba[i + 3] = 255;
    }
    const platform::TextureHandle texture = runtime.renderer().createTexture(image);
    scene.quads.push_back({100, 100, 300, 200, platform::Color::rgb(0xFFFFFF), texture});
    auto& renderer = static_cast<platform::SdlRenderer&>(runtime.renderer());
    const auto drawn = [&] {
        const int renders = scene.renders;
        for (int i = 0; i < 100 && scene.renders == renders; ++i) {
            runtime.runOnce();
            SDL_Delay(2);
        }
        return scene.renders > renders;
    };
    ASSERT_TRUE(drawn());
    const platform::Image before = renderer.readPixels();

    runtime.renewRenderer();
    ASSERT_TRUE(drawn()) << "the screen is drawn anew, though the scene did not change";
    EXPECT_EQ(renderer.readPixels().rgba, before.rgba);
}

TEST_F(SdlRuntimeTest, AHiddenPageLeavesTheForegroundAtOnceAndComesBack) {
    auto& lifecycle = platform::AppLifecycle::getInstance();
    int deactivations = 0;
    auto sub = lifecycle.onDeactivate([&] { ++deactivations; });
    runtime.setHidden(true);
    EXPECT_FALSE(lifecycle.active());
    EXPECT_EQ(deactivations, 1);
    runtime.setHidden(true);
    EXPECT_EQ(deactivations, 1) << "told twice, left once";
    runtime.setHidden(false);
    EXPECT_TRUE(lifecycle.active());
}

TEST_F(SdlRuntimeTest, ClosingTheWindowEndsTheLoop) {
    // Ends the loop anyway after a while, so a loop that ignores the close
    // fails here instead of hanging.
    bool gaveUp = false;
    platform::Timer giveUp(5'000, [&] {
        gaveUp = true;
        runtime.quit();
    });
    giveUp.start();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    runtime.run();
    EXPECT_FALSE(gaveUp) << "the loop ran on after the window was closed";
}

}  // namespace
