// The web program: the game on a page's canvas, built with emscripten.
//
// The browser owns the loop: each pass handles what is waiting and returns.
// While something is scheduled soon (an animation, the clock), the next pass
// comes with the next animation frame; otherwise it comes when the next timer
// is due, or when the page reports input (mahjong_wake), so a still screen
// asks for no frames.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/WebHost.h"
#include "framework/assets/GameAssets.h"
#include "framework/container/GamePlatform.h"
#include "framework/sounds/SoundService.h"
#include "mahjong/MahjongApplication.h"
#include "mahjong/driver/ScriptDriver.h"
#include "mahjong/game/ioc/MahjongGame.h"
#include "platform/files/DataDirectory.h"
#include "platform/games/DesktopGamesServices.h"
#include "platform/sdl/SdlRuntime.h"

namespace {

// The page mounts its browser-kept store here before main runs.
constexpr const char* DATA_FOLDER = "/mahjong-data";
// Work due within this many milliseconds waits for the next animation frame.
constexpr double FRAME_MS = 20;

platform::SdlRuntimeOptions pageSize() {
    platform::SdlRuntimeOptions options;
    options.width = EM_ASM_INT({ return window.innerWidth; });
    options.height = EM_ASM_INT({ return window.innerHeight; });
    return options;
}

struct WebGame {
    platform::SdlRuntime runtime{pageSize()};
    // The desktop's stand-in: the web has no games services, and the bridge
    // says so in its trace line.
    platform::DesktopGamesServices gamesServices;
    // The page shows the start-up image itself, over the canvas. A phone
    // pauses the level in the background and held upright, as the desktop
    // program does in the background.
    mj::MahjongApplication application{runtime, gamesServices,
                                       {.pauseWhenLeavingForeground = true, .startupImage = false}};
    // The browser test's window into the game, made on its first command.
    app::WebHost host{runtime};
    std::optional<mj::ScriptDriver> driver;
};

// main's stack is gone once the browser runs the loop: the game lives here.
std::unique_ptr<WebGame>& game() {
    static std::unique_ptr<WebGame> instance;
    return instance;
}

bool onAnimationFrames = true;

// The page brings what start-up does without (the music) once the game's
// first screen is drawn, so that nothing of it shares the network or the
// main thread with the start.
EM_JS(void, reportFirstScreen, (), {
    if (Module.mahjongFirstScreen) Module.mahjongFirstScreen();
});

std::optional<int> framesAtStart;
bool firstScreenReported = false;

void reportFirstScreenOnceDrawn(const WebGame& web) {
    if (firstScreenReported) return;
    if (!framesAtStart) {
        if (web.application.state() == fw::Application::State::Running) framesAtStart = web.runtime.framesRendered();
    } else if (web.runtime.framesRendered() > *framesAtStart) {
        firstScreenReported = true;
        reportFirstScreen();
    }
}

// The page shows why the game stopped (nothing for a plain quit).
EM_JS(void, reportEnd, (const char* reason), {
    if (Module.mahjongEnded) Module.mahjongEnded(UTF8ToString(reason));
});

void scheduleNextPass(const platform::SdlRuntime& runtime) {
    auto wait = runtime.msUntilNextWork();
    bool soon = wait && *wait <= FRAME_MS;
    if (soon == onAnimationFrames && soon) return;
    onAnimationFrames = soon;
    if (soon) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    } else {
        // Nothing scheduled: a long nap that input or a resize cuts short.
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, wait ? static_cast<int>(*wait) : 60000);
    }
}

void end(const char* reason) {
    emscripten_cancel_main_loop();
    game().reset();
    reportEnd(reason);
}

void pass(void*) {
    try {
        if (!game()->runtime.runOnce()) return end("");
        reportFirstScreenOnceDrawn(*game());
        scheduleNextPass(game()->runtime);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n", e.what());
        end(e.what());
    }
}

}  // namespace

// Called by the page on input and resizes: the next pass comes at once.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_wake() {
    if (!game() || onAnimationFrames) return;
    onAnimationFrames = true;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    // Resuming drops the pass the nap had booked and books the next frame.
    emscripten_resume_main_loop();
}

// Called by the page when it has put files into /assets after start-up.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_files_arrived() {
    WebGame* web = game().get();
    // Before the game is assembled its registry finds the files itself.
    if (!web || !web->application.game()) return;
    try {
        web->application.game()->game().gamePlatform().soundService().soundsArrived();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n", e.what());
        end(e.what());
    }
}

// Called by the page when it is hidden or shown again: hidden, the game
// leaves the foreground now (the level in progress and the store are
// written), not at SDL's queued event, which a page being left never runs.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_page_hidden(int hidden) {
    WebGame* web = game().get();
    if (!web) return;
    try {
        web->runtime.setHidden(hidden != 0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n", e.what());
        end(e.what());
    }
}

// Called by the page when its WebGL context has come back after a loss,
// empty: a new renderer uploads every texture again and the screen is
// redrawn. 0 when that failed: the page reloads, which takes up the level.
extern "C" EMSCRIPTEN_KEEPALIVE int mahjong_context_restored() {
    WebGame* web = game().get();
    if (!web) return 0;
    try {
        web->runtime.renewRenderer();
        mahjong_wake();
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: the screen could not be restored: %s\n", e.what());
        return 0;
    }
}

// Called by the page when it has put the 2x art in place of the 1x art in
// the atlas's texture (web/pre.js): the screen is drawn again with it.
extern "C" EMSCRIPTEN_KEEPALIVE void mahjong_redraw() {
    WebGame* web = game().get();
    if (!web) return;
    web->runtime.redraw();
    mahjong_wake();
}

// One line of the script driver's protocol, for the browser test: the answer
// as JSON, with "stage" (the stage's size) and "touches" (the stage points of
// the taps the command asked for, which the page then makes).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mahjong_driver(const char* line) {
    static std::string text;
    nlohmann::ordered_json answer;
    try {
        WebGame* web = game().get();
        if (!web || !web->application.game() || !web->application.stage()) throw std::runtime_error("not started");
        if (!web->driver) web->driver.emplace(web->host, *web->application.stage(), *web->application.game());
        answer = web->driver->execute(line).value_or(nlohmann::ordered_json::object());
        answer["stage"] = {web->application.stage()->stageWidth(), web->application.stage()->stageHeight()};
        answer["touches"] = web->host.takeTouches();
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    }
    text = answer.dump();
    return text.c_str();
}

int main() {
    platform::DataDirectory::set(DATA_FOLDER);
    // The page has fetched the atlas for this threshold (web/index.html).
    fw::GameAssets::setDoubleScaleFrom(fw::GameAssets::WEB_DOUBLE_SCALE_FROM);
    try {
        game() = std::make_unique<WebGame>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n", e.what());
        reportEnd(e.what());
        return 1;
    }
    emscripten_set_main_loop_arg(pass, nullptr, 0, true);
    return 0;
}
