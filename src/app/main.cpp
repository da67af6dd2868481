// The desktop program: the game in a window, or a scripted headless run.
//
//   mahjong [--data-dir DIR] [--size WxH]
//   mahjong --headless [--size WxH] [--data-dir DIR] --script FILE
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessHost.h"
#include "mahjong/MahjongApplication.h"
#include "mahjong/ProgramOptions.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/driver/ScriptDriver.h"
#include "platform/files/DataDirectory.h"
#include "platform/games/DesktopGamesServices.h"
#include "platform/sdl/HeadlessRuntime.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/system/PlatformInfo.h"

namespace {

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
    platform::SdlRuntime runtime({"Mahjong", options.width, options.height});
    setWindowIcon(runtime.window());
    platform::DesktopGamesServices gamesServices;
    mj::MahjongApplication application(runtime, gamesServices, {.pauseWhenLeavingForeground = true});
    runtime.run();
    return 0;
}

int runScript(const mj::ProgramOptions& options) {
    platform::HeadlessRuntime runtime(options.width, options.height);
    // Frames still advance everything; only screenshots draw.
    runtime.setDrawsFrames(false);
    platform::DesktopGamesServices gamesServices;
    mj::MahjongApplication application(runtime, gamesServices, {.pauseWhenLeavingForeground = true});
    runtime.processEvents();  // start-up runs here
    if (!application.game() || !application.stage()) throw std::runtime_error("the game did not start");

    app::HeadlessHost host(runtime);
    mj::ScriptDriver driver(host, *application.stage(), *application.game());
    if (options.script == "-") {
        driver.run(std::cin, std::cout);
    } else {
        std::ifstream script(options.script);
        if (!script) throw std::runtime_error("cannot read the script " + options.script);
        driver.run(script, std::cout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
