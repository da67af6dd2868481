/*
 * Runs the SDL runtime without a visible window and checks drawing, input, window events,
 * resizing, screenshots and its installed clock and audio. A test gives the runtime a scene,
 * injects touches or pushes SDL events, and then lets advance() or processEvents() handle them.
 * Results are read from the scene's counters and recorded touches, from listeners, or from pixels
 * of a captured frame. Pushed events do nothing until one of those calls runs, and time is
 * virtual, so a minute passes without waiting. AppLifecycle is shared by the whole process, so a
 * test that deactivates it must activate it again.
 */
#include "platform/sdl/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/input/KeyboardInput.h"
#include "platform/loop/AppLifecycle.h"
#include "platform/render/PngCodec.h"
#include "platform/time/Timer.h"
#include "support/QuadScene.h"

namespace {

using platform::Color;
using platform::TouchPhase;

// Compares channel by channel with a tolerance, since blending and filtering round. The trace
// names the expected colour, because several probes in one test fail through these same lines.
void expectNear(Color actual, Color expected, int tolerance = 3) {
    SCOPED_TRACE(::testing::Message() << "probe expected " << int(expected.r) << "," << int(expected.g) << ","
                                      << int(expected.b) << "," << int(expected.a));
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

std::shared_ptr<platform::Image> checker() {
    // 2 × 2: red, green / blue, white.
    auto image = std::make_shared<platform::Image>(2, 2);
    image->setPixel(0, 0, Color::rgb(0xff0000));
    image->setPixel(1, 0, Color::rgb(0x00ff00));
    image->setPixel(0, 1, Color::rgb(0x0000ff));
    image->setPixel(1, 1, Color::rgb(0xffffff));
    return image;
}

// GoogleTest builds a new fixture for each test, so the runtime's textures and the scene's
// counters start afresh.
struct HeadlessTest : ::testing::Test {
    platform::HeadlessRuntime runtime{320, 240};
    test::QuadScene scene;
};

TEST_F(HeadlessTest, RendersTheSceneToAPngCheckedByPixelProbes) {
    auto texture = runtime.renderer().createTexture(checker());
    scene.clear = Color::rgb(0x202020);
    scene.quads = {
        {10, 10, 100, 50, Color::rgb(0xff0000)},
        {60, 30, 100, 50, Color{0, 0, 255, 128}},  // half-transparent blue over red and background
        {200, 100, 100, 100, Color::rgb(0xffffff), texture},
        {200, 210, 20, 20, Color{255, 255, 255, 0}, texture},  // fully transparent: invisible
    };
    runtime.setScene(&scene);
    runtime.advance(100);

    auto path = std::filesystem::path(MAHJONG_BINARY_DIR) / "headless-probe.png";
    runtime.screenshot(path);
    // The file is read back and decoded, so the probes cover the PNG writing as well as the
    // drawing.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    platform::Image image = platform::decodeImage(png);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);

    expectNear(image.pixel(5, 5), Color::rgb(0x202020));
    expectNear(image.pixel(20, 20), Color::rgb(0xff0000));
    // Alpha 128 of 255 is about half: red keeps 255 × 127 / 255 = 127 (0x7f) and blue adds 128
    // (0x80).
    expectNear(image.pixel(80, 40), Color::rgb(0x7f0080), 4);  // blue over red
    // The background's 0x20 falls to about 16 (0x10) in each channel, and blue gains 128 to make
    // about 144, within the tolerance of 0x8f.
    expectNear(image.pixel(150, 70), Color::rgb(0x10108f), 4); // blue over the background
    // The 2 × 2 texture stretched over 100 × 100, filtered: each texel's
    // colour at its centre.
    expectNear(image.pixel(225, 125), Color::rgb(0xff0000), 8);
    // Texel centres lie at a quarter and three quarters of the quad, so at 200 + 25 and 200 + 75
    // across, and 100 + 25 and 100 + 75 down.
    expectNear(image.pixel(275, 125), Color::rgb(0x00ff00), 8);
    expectNear(image.pixel(225, 175), Color::rgb(0x0000ff), 8);
    expectNear(image.pixel(275, 175), Color::rgb(0xffffff), 8);
    // Inside the quad with alpha 0, which spans 200 to 220 across and 210 to 230 down: the
    // background must be unchanged.
    expectNear(image.pixel(210, 220), Color::rgb(0x202020));
}

TEST_F(HeadlessTest, ScaledTransparentEdgesShowNoDarkFringe) {
    // A white square inside a transparent (black) border, magnified: the
    // filtered edge may only blend white into the background, never darken it.
    auto image = std::make_shared<platform::Image>(8, 8);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) image->setPixel(x, y, Color::rgb(0xffffff));
    scene.clear = Color::rgb(0xcc8844);
    scene.quads = {{40, 20, 200, 200, Color::rgb(0xffffff), runtime.renderer().createTexture(image)}};
    runtime.setScene(&scene);
    platform::Image frame = runtime.capture();
    // One texel covers 25 pixels, so the white square spans 90 to 190 across and 70 to 170 down,
    // and row 120 crosses both its filtered edges. Black from the transparent border would pull a
    // channel below the background; the 2 allows for rounding.
    for (int x = 0; x < 320; ++x) {
        Color c = frame.pixel(x, 120);
        SCOPED_TRACE(x);
        EXPECT_GE(c.r, 0xcc - 2);
        EXPECT_GE(c.g, 0x88 - 2);
        EXPECT_GE(c.b, 0x44 - 2);
    }
    expectNear(frame.pixel(140, 120), Color::rgb(0xffffff));
}

TEST_F(HeadlessTest, BatchesConsecutiveDrawsWithTheSameTexture) {
    auto texture = runtime.renderer().createTexture(checker());
    for (int i = 0; i < 10; ++i) scene.quads.push_back({float(i * 10), 0, 8, 8, Color::rgb(0xff00ff), texture});
    scene.quads.push_back({0, 50, 8, 8, Color::rgb(0xffffff)});
    scene.quads.push_back({0, 60, 8, 8, Color::rgb(0xffffff)});
    scene.quads.push_back({0, 70, 8, 8, Color::rgb(0xffffff), texture});
    runtime.setScene(&scene);
    runtime.advance(20);
    // Ten textured quads make one call, the two plain ones a second, and the last textured quad a
    // third. It cannot join the first batch, as that would change the drawing order.
    EXPECT_EQ(runtime.renderer().drawCallsLastFrame(), 3);
}

TEST_F(HeadlessTest, RejectsBadGeometryAndTextures) {
    platform::Renderer& r = runtime.renderer();
    platform::Vertex v[3];
    // With three vertices the valid indices are 0 to 2, so 3 is out of range. The next list is not
    // a whole triangle.
    const int outside[3] = {0, 1, 3};
    const int two[2] = {0, 1};
    EXPECT_THROW(r.drawTriangles(0, v, {}), std::logic_error);  // outside a frame
    r.beginFrame(Color::rgb(0));
    EXPECT_THROW(r.drawTriangles(0, v, outside), std::invalid_argument);
    EXPECT_THROW(r.drawTriangles(0, v, two), std::invalid_argument);
    EXPECT_THROW(r.drawTriangles(99, v, {}), std::invalid_argument);
    // A refused call must leave the frame usable: this valid draw, without indices, still goes
    // through.
    r.drawTriangles(0, v, {});
    r.endFrame();

    auto broken = std::make_shared<platform::Image>(4, 4);
    // A 4 × 4 RGBA image needs 64 bytes, so 10 contradict its size.
    broken->rgba.resize(10);
    EXPECT_THROW(r.createTexture(broken), std::invalid_argument);
    // An empty image is a texture that shows nothing.
    auto empty = r.createTexture(std::make_shared<platform::Image>());
    r.beginFrame(Color::rgb(0));
    r.drawTriangles(empty, v, {});
    r.endFrame();
    // Drawing with the empty texture is accepted but must not cost a draw call.
    EXPECT_EQ(r.drawCallsLastFrame(), 0);
}

TEST_F(HeadlessTest, AStillSceneIsNotRedrawn) {
    runtime.setScene(&scene);
    runtime.advance(100);
    // The scene is drawn once when set, and not again for the rest of the 100 ms.
    EXPECT_EQ(scene.renders, 1);
    runtime.advance(60'000);
    EXPECT_EQ(scene.renders, 1);

    // A timer tick that changes the scene brings one frame.
    platform::Timer tick(1000, [&] { scene.dirty = true; });
    tick.start();
    // The timer falls due at the end of this step; the further 100 ms leave room for the frame it
    // asks for, and end well before the next tick at 2000 ms.
    runtime.advance(1000);
    runtime.advance(100);
    EXPECT_EQ(scene.renders, 2);
}

TEST_F(HeadlessTest, LostContextReuploadsTexturesUnderTheSameHandles) {
    auto texture = runtime.renderer().createTexture(checker());
    scene.quads = {{0, 0, 320, 240, Color::rgb(0xffffff), texture}};
    runtime.setScene(&scene);
    runtime.advance(20);
    int before = scene.renders;

    // SDL sends this event when the graphics device was reset and its textures are lost. The test
    // only queues it; the next advance() takes it from the queue.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    runtime.advance(20);
    EXPECT_EQ(scene.renders, before + 1);  // redrawn though nothing changed
    // The quad still names the handle made before the reset. The probe lies in the upper right
    // quarter, which shows the checker's green texel.
    expectNear(runtime.capture().pixel(300, 10), Color::rgb(0x00ff00), 8);
}

TEST_F(HeadlessTest, InjectedTouchesReachTheSceneAtStageCoordinates) {
    runtime.setScene(&scene);
    runtime.injectTouch(3, TouchPhase::Moved, 5, 5);  // never began: dropped
    runtime.injectTouch(3, TouchPhase::Began, 100.5f, 200.25f);
    runtime.injectTouch(4, TouchPhase::Began, 10, 20);  // a second finger
    runtime.injectTouch(3, TouchPhase::Moved, 110, 190);
    runtime.injectTouch(3, TouchPhase::Ended, 120, 180);
    runtime.tap(300, 1);
    // The early move is dropped, leaving two begins, one move and one end, then the begin and end
    // of the tap. Finger 4 is never lifted, and that must not disturb the others.
    ASSERT_EQ(scene.touches.size(), 6u);
    EXPECT_EQ(scene.touches[0].id, 3);
    EXPECT_EQ(scene.touches[0].phase, TouchPhase::Began);
    EXPECT_NEAR(scene.touches[0].x, 100.5, 1e-3);
    EXPECT_NEAR(scene.touches[0].y, 200.25, 1e-3);
    EXPECT_EQ(scene.touches[1].id, 4);
    EXPECT_EQ(scene.touches[3].phase, TouchPhase::Ended);
    EXPECT_NEAR(scene.touches[3].x, 120, 1e-3);
    EXPECT_EQ(scene.touches[4].phase, TouchPhase::Began);
    EXPECT_EQ(scene.touches[5].phase, TouchPhase::Ended);
}

TEST_F(HeadlessTest, LifecycleEventsBecomeActivationChanges) {
    auto& life = platform::AppLifecycle::getInstance();
    std::vector<std::string> log;
    auto a = life.onActivate([&] { log.push_back("activate"); });
    auto d = life.onDeactivate([&] { log.push_back("deactivate"); });
    runtime.setScene(&scene);
    runtime.injectTouch(7, TouchPhase::Began, 50, 60);

    // SDL_Event is a union whose members share the type field, so the zero windowEvent does no
    // harm in the application events pushed below.
    auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    runtime.processEvents();
    EXPECT_FALSE(life.active());
    // The finger still down when the application left is ended for it, as
    // cancelled: its release never came, so it is no tap.
    ASSERT_EQ(scene.touches.size(), 2u);
    EXPECT_EQ(scene.touches[1].phase, TouchPhase::Cancelled);
    EXPECT_NEAR(scene.touches[1].x, 50, 1e-3);

    // Being restored is what ends the minimised state; regaining the focus alone did not.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    runtime.processEvents();
    EXPECT_TRUE(life.active());

    // The mobile lifecycle.
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERBACKGROUND);
    push(SDL_APP_WILLENTERFOREGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    runtime.processEvents();
    // Eight events give four changes: each group of related events counts once, as the object
    // reports only real changes.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
}

// Only queues the event; the test must then call processEvents() or advance() for it to take
// effect.
void pushWindowEvent(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

TEST_F(HeadlessTest, OnlyHidingAndMinimisingLeaveTheForeground) {
    auto& life = platform::AppLifecycle::getInstance();
    int deactivations = 0;
    auto d = life.onDeactivate([&] { ++deactivations; });
    runtime.setScene(&scene);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    runtime.advance(100);
    EXPECT_TRUE(life.active());
    EXPECT_EQ(deactivations, 0);
    // An unchanged scene is not redrawn, so the tap below is needed to give the unfocused window
    // something to draw.
    const int renders = scene.renders;
    runtime.tap(5, 5);
    runtime.advance(100);
    EXPECT_GT(scene.renders, renders) << "an unfocused window goes on drawing";

    pushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    runtime.processEvents();
    EXPECT_FALSE(life.active());
    // No focus event comes with it, so showing the window must be enough. This also leaves the
    // shared lifecycle object active for later tests.
    pushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    runtime.processEvents();
    EXPECT_TRUE(life.active()) << "shown again, without focus";
}

TEST_F(HeadlessTest, EveryExposureShowingOrRestoringRedraws) {
    runtime.setScene(&scene);
    runtime.advance(100);
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
                        SDL_WINDOWEVENT_MAXIMIZED}) {
        // Taken anew for each event, so each must bring exactly one frame by itself although the
        // scene has not changed.
        const int before = scene.renders;
        pushWindowEvent(event);
        runtime.advance(50);
        EXPECT_EQ(scene.renders, before + 1) << "window event " << int(event);
    }
}

TEST_F(HeadlessTest, AResizedImageKeepsItsTexturesAndTheStageFollowsOnceSettled) {
    auto texture = runtime.renderer().createTexture(checker());
    scene.quads = {{0, 0, 320, 240, Color::rgb(0xffffff), texture}};
    runtime.setScene(&scene);
    std::vector<std::pair<int, int>> sizes;
    auto r = platform::AppLifecycle::getInstance().onResize([&](int w, int h) { sizes.emplace_back(w, h); });

    runtime.resizeWindow(640, 240);
    runtime.advance(platform::SdlEventRouter::SETTLE_MS - 50);
    // A new size starts the settling time again, so the listener has still heard nothing after the
    // second wait.
    runtime.resizeWindow(720, 360);  // still dragging
    runtime.advance(platform::SdlEventRouter::SETTLE_MS - 50);
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(runtime.stageWidth(), 320);
    // The window allows 720 / 320 = 2.25 across but only 360 / 240 = 1.5 down, and the smaller
    // factor wins so that the whole stage fits.
    EXPECT_DOUBLE_EQ(runtime.sdlRenderer().letterbox().scale, 1.5) << "the old stage scaled into the window";
    runtime.advance(100);
    // The remaining 50 ms have passed. The stage keeps its height of 240 and takes the window's
    // 2:1 shape, so its width becomes 480. The dragged sizes are reported as one change.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{480, 240}}));
    EXPECT_EQ(runtime.stageWidth(), 480);
    EXPECT_EQ(runtime.windowWidth(), 720);
    EXPECT_EQ(runtime.sdlRenderer().letterbox(), platform::Letterbox::fit(480, 240, 720, 360));
    // The texture came along to the new image: its red corner is drawn.
    expectNear(runtime.capture().pixel(10, 10), Color::rgb(0xff0000), 8);
}

// The game's headless run lays the stage out as a window of the image's
// shape would after a resize: portrait and very wide ones are letterboxed.
TEST(StageShape, AStartedImageTakesTheWindowsShapeRule) {
    struct Case {
        int width, height, stageWidth;
    };
    // The height is kept and the width follows the window between 4:3 and about 2.37:1. 800 × 1280
    // is too narrow, so 1280 × 4 / 3 gives 1707; 3000 × 1000 is too wide and stops at 2370; 960 ×
    // 640 lies between and stays as it is.
    for (const Case& c : {Case{800, 1280, 1707}, Case{480, 480, 640}, Case{960, 640, 960}, Case{3000, 1000, 2370}}) {
        platform::HeadlessRuntime runtime(c.width, c.height, platform::HeadlessRuntime::StageShape::Window);
        EXPECT_EQ(runtime.stageWidth(), c.stageWidth) << c.width << "x" << c.height;
        EXPECT_EQ(runtime.stageHeight(), c.height);
        EXPECT_EQ(runtime.sdlRenderer().letterbox(), platform::Letterbox::fit(c.stageWidth, c.height, c.width, c.height));
    }
}

TEST(StageShape, FollowsLandscapeWindowsAndStopsAtTheExtremes) {
    using platform::SdlEventRouter;
    struct Case {
        int windowWidth, windowHeight, stageWidth;
    };
    // For a stage 640 high, 1920 × 1080 gives 640 × 16 / 9, rounded to 1138. Narrower windows stop
    // at 853 and wider ones at 1517. A window of size zero gets the lower limit, not a division by
    // zero.
    for (const Case& c : {Case{960, 640, 960}, Case{1920, 1080, 1138}, Case{800, 480, 1067}, Case{640, 480, 853},
                          Case{600, 900, 853}, Case{2560, 1080, 1517}, Case{4000, 1000, 1517},
                          Case{0, 0, 853}}) {
        EXPECT_EQ(SdlEventRouter::stageWidthFor(c.windowWidth, c.windowHeight, 640), c.stageWidth)
            << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST_F(HeadlessTest, KeysReachTheKeyboardOnceEachAndFullScreenKeysStayWithTheWindow) {
    std::vector<std::string> keys;
    auto k = platform::KeyboardInput::getInstance().onKeyDown([&](const platform::KeyPress& key) {
        keys.push_back(std::string(key.ctrl ? "ctrl+" : "") + (key.alt ? "alt+" : "") + (key.shift ? "shift+" : "") +
                       key.key);
    });
    // The modifiers travel inside the event, so the result does not depend on the real keyboard's
    // state.
    auto press = [](SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    press(SDLK_ESCAPE);
    press(SDLK_z, KMOD_LCTRL);
    press(SDLK_z, KMOD_LCTRL, 1);  // held down
    press(SDLK_h);
    press(SDLK_s, KMOD_RSHIFT);
    press(SDLK_F11);
    press(SDLK_RETURN, KMOD_LALT);
    press(SDLK_RETURN);
    runtime.processEvents();
    // Eight presses leave five entries: the repeat is dropped, and F11 and Alt+Return are kept
    // from the listeners, while Return alone reaches them. Letters arrive in upper case, and Shift
    // is told apart only by its flag.
    EXPECT_EQ(keys, (std::vector<std::string>{"Escape", "ctrl+Z", "H", "shift+S", "Return"}));
}

TEST_F(HeadlessTest, StoppedFramesDrawNothingUntilStarted) {
    runtime.setScene(&scene);
    runtime.stopFrames();
    runtime.advance(1000);
    EXPECT_EQ(scene.renders, 0);
    // Stopping holds back the scene's own advancing too, not only its drawing.
    EXPECT_TRUE(scene.advances.empty());
    runtime.startFrames();
    runtime.advance(20);
    EXPECT_EQ(scene.renders, 1);
}

TEST_F(HeadlessTest, TheStartupImageShowsUntilTheSceneDraws) {
    auto image = std::make_shared<platform::Image>(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) image->setPixel(x, y, Color::rgb(0x3366cc));
    runtime.showStartupImage(image);
    expectNear(runtime.capture().pixel(319, 239), Color::rgb(0x3366cc));  // stretched over everything

    scene.clear = Color::rgb(0x00ff00);
    // From its first frame the scene covers the startup image, without a call to remove it.
    runtime.setScene(&scene);
    runtime.advance(20);
    expectNear(runtime.capture().pixel(319, 239), Color::rgb(0x00ff00));
}

TEST_F(HeadlessTest, NotificationsPostedFromAnotherThreadRunOnTheLoop) {
    std::thread::id ranOn;
    std::thread poster([&] { runtime.post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes it certain that post() has returned, and lets this thread read ranOn
    // without a race.
    poster.join();
    // A default id belongs to no thread, so the posted function has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    // Zero milliseconds are enough: posted functions run even when no time passes.
    runtime.advance(0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HeadlessTest, AScreenshotThatCannotBeWrittenFails) {
    EXPECT_THROW(runtime.screenshot("/nonexistent-folder/shot.png"), std::runtime_error);
}

// Neither a FIFO nobody reads (which would block the open) nor one somebody
// reads (which would block the write) nor a folder; a regular file is
// replaced whole.
TEST_F(HeadlessTest, AScreenshotGoesOnlyToARegularFileAndNeverBlocks) {
    runtime.setScene(&scene);
    runtime.advance(100);
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "fifo.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_THROW(runtime.screenshot(fifo), std::runtime_error);
    // Opened without blocking, the reading end succeeds though there is no writer. From here an
    // open for writing would succeed too, so the refusal must rest on the file not being a regular
    // one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_THROW(runtime.screenshot(fifo), std::runtime_error);
    ::close(reader);
    EXPECT_THROW(runtime.screenshot(dir), std::runtime_error);
    const auto file = dir / "shot.png";
    // Far larger than the screenshot, so old bytes left behind it would show in the size below.
    // The temporary stream closes at the end of this statement, before the screenshot is written.
    std::ofstream(file) << std::string(10'000'000, 'x');
    runtime.screenshot(file);
    EXPECT_LT(std::filesystem::file_size(file), 10'000'000u);
    std::filesystem::remove_all(dir);
}

TEST_F(HeadlessTest, InstallsItsVirtualClockAndDummyAudio) {
    // Addresses are compared: the process-wide sources must hand out this runtime's own clock and
    // audio, not others of the same kind.
    EXPECT_EQ(&platform::TimeSources::getInstance().clock(), &runtime.clock());
    EXPECT_EQ(&platform::AudioSources::getInstance().backend(), &runtime.audio());
    auto start = platform::TimeSources::getInstance().clock().nowMs();
    runtime.advance(1500);
    // Exactly 1500, as the virtual clock moves by what advance() is given and not by real time.
    EXPECT_EQ(platform::TimeSources::getInstance().clock().nowMs(), start + 1500);
    EXPECT_EQ(runtime.stageWidth(), 320);
    EXPECT_EQ(runtime.contentScaleFactor(), 1);
}

}  // namespace
