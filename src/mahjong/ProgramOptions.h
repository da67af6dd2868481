#pragma once
// The desktop program's command line:
//
//   mahjong [--data-dir DIR] [--size WxH]
//   mahjong --headless [--size WxH] [--data-dir DIR] --script FILE
//
// The window (or the headless image) starts at --size; without it a window
// opens where the last run left it, or fitted to the display (960 x 640
// where there is no display to fit), and a headless image is 1024 x 768. --script reads the commands
// of a scripted run from FILE, or from standard input when FILE is "-".

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct ProgramOptions {
    static constexpr int WINDOW_WIDTH = 960, WINDOW_HEIGHT = 640;
    static constexpr int HEADLESS_WIDTH = 1024, HEADLESS_HEIGHT = 768;

    bool help = false;
    bool version = false;
    bool headless = false;
    int width = WINDOW_WIDTH, height = WINDOW_HEIGHT;
    // Whether --size was given: a window without it opens where the last run
    // left it, or at a size fitted to the display, and 960 x 640 only where
    // neither is known.
    bool sizeGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::string script;

    // The arguments after the program's name. Throws std::invalid_argument
    // with a message for the user ("--size needs WxH, for example 1280x800").
    static ProgramOptions parse(const std::vector<std::string>& arguments);
    static const char* usage();
};

}  // namespace mj
