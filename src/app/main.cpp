// The desktop program: the game in a window, or a scripted headless run.
//
//   mahjong [--data-dir DIR] [--size WxH]
//   mahjong --headless [--size WxH] [--data-dir DIR] --script FILE
#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessHost.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/MahjongApplication.h"
#include "mahjong/ProgramOptions.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/driver/ScriptDriver.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/WindowPlacementFile.h"
#include "platform/games/DesktopGamesServices.h"
#include "platform/sdl/HeadlessRuntime.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/system/PlatformInfo.h"

namespace {

// The signal that asked a headless run to end, or 0.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void requestStop(int signal) { stopSignal = signal; }

// SIGTERM and SIGINT end a scripted run between its steps, with the store
// flushed. No SA_RESTART: a script read from a pipe stops waiting for input.
void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// Whatever changed in place since the last save reaches the disk before the
// process ends (the window's own quit event is one such end).
void flushStore() { fw::DefaultLocalStorage::getInstance().flush(); }

void setWindowIcon(SDL_Window* window) {
    auto icon = mj::AssetEmbeds::launcherIcon();
    if (!window || !icon) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->rgba.data()), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // a window without an icon still plays
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

int playInWindow(const mj::ProgramOptions& options) {
    // The window opens as the player left it; a size asked for on the
    // command line wins and is not remembered.
    const platform::WindowPlacementFile placementFile(platform::DataDirectory::path());
    platform::SdlRuntimeOptions window{.title = "Mahjong", .width = options.width, .height = options.height};
    if (!options.sizeGiven) {
        window.placement = placementFile.read();
        window.fitDisplay = true;
    }
    platform::SdlRuntime runtime(window);
    setWindowIcon(runtime.window());
    platform::DesktopGamesServices gamesServices;
    mj::MahjongApplication application(runtime, gamesServices, {.pauseWhenLeavingForeground = true, .portraitHint = true});
    runtime.run();
    flushStore();
    if (!options.sizeGiven && !placementFile.write(runtime.placement())) {
        std::fprintf(stderr, "mahjong: cannot remember the window in %s\n", placementFile.file().c_str());
    }
    return 0;
}

int runScript(const mj::ProgramOptions& options) {
    platform::HeadlessRuntime runtime(options.width, options.height, platform::HeadlessRuntime::StageShape::Window);
    // Frames still advance everything; only screenshots draw.
    runtime.setDrawsFrames(false);
    platform::DesktopGamesServices gamesServices;
    mj::MahjongApplication application(runtime, gamesServices, {.pauseWhenLeavingForeground = true, .portraitHint = true});
    runtime.processEvents();  // start-up runs here
    if (!application.game() || !application.stage()) throw std::runtime_error("the game did not start");

    // After the runtime's start, which installs handlers of its own.
    stopOnSignals();
    app::HeadlessHost host(runtime, [] { return stopSignal != 0; });
    mj::ScriptDriver driver(host, *application.stage(), *application.game());
    if (options.script == "-") {
        driver.run(std::cin, std::cout);
    } else {
        std::error_code ec;
        // A folder opens as a stream that reads nothing, which would pass
        // for an empty script.
        if (std::filesystem::is_directory(options.script, ec)) {
            throw std::runtime_error("the script " + options.script + " is a folder, not a file");
        }
        std::ifstream script(options.script);
        if (!script) throw std::runtime_error("cannot read the script " + options.script);
        driver.run(script, std::cout);
        if (script.bad()) throw std::runtime_error("cannot read the script " + options.script);
    }
    flushStore();
    if (stopSignal != 0) {
        std::fprintf(stderr, "mahjong: stopped by signal %d\n", static_cast<int>(stopSignal));
        return 128 + stopSignal;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit below the store's size must fail that write (EFBIG),
    // which the store reports and survives, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    mj::ProgramOptions options;
    try {
        options = mj::ProgramOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n\n%s", e.what(), mj::ProgramOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(mj::ProgramOptions::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Mahjong 0.1.0 (%s)\n", platform::platformVersionText().c_str());
        return 0;
    }
    if (options.dataDir) platform::DataDirectory::set(*options.dataDir);
    try {
        return options.headless ? runScript(options) : playInWindow(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mahjong: %s\n", e.what());
        return 1;
    }
}
