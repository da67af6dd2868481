/*
 * Reads the argument list into one ProgramOptions value in a single pass from left to right,
 * throwing at the first argument it cannot use. Rules that tie options together wait until the
 * whole list is read, so the order of the options does not matter. A repeated option overwrites
 * the earlier one.
 */
#include "mahjong/ProgramOptions.h"

#include <charconv>
#include <stdexcept>

namespace mj {

namespace {

// A whole number from 1 to 16384 (no screen is larger), the whole text.
std::optional<int> side(std::string_view text) {
    int value = 0;
    // from_chars skips no blanks and stops at the first character that does not fit, so comparing
    // end with the text's end turns away "800px". Empty text and a number too large for int come
    // back as an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) return std::nullopt;
    return value;
}

}  // namespace

const char* ProgramOptions::usage() {
    return "Usage: mahjong [--data-dir DIR] [--size WxH]\n"
           "       mahjong --headless [--size WxH] [--data-dir DIR] --script FILE\n"
           "\n"
           "  --data-dir DIR   keep the game's store in DIR (default: $MAHJONG_DATA_DIR,\n"
           "                   else $XDG_DATA_HOME/mahjong or ~/.local/share/mahjong)\n"
           "  --size WxH       the window's size (default: as the last run left it, else fitted\n"
           "                   to the display), or the headless stage (1024x768)\n"
           "  --headless       no window, no sound device, virtual time; run a script\n"
           "  --script FILE    one command a line, '-' for standard input; each answers one JSON line\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n";
}

ProgramOptions ProgramOptions::parse(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    bool sized = false;
    bool scripted = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Moves i onto the value, so the loop does not read it as an option. Whatever stands there
        // is taken: "--data-dir --headless" names a folder "--headless".
        const auto value = [&](const char* what) -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(arg + " needs " + what);
            return arguments[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir") {
            const std::string& dir = value("a folder");
            if (dir.empty()) throw std::invalid_argument("--data-dir needs a folder");
            options.dataDir = dir;
        } else if (arg == "--script") {
            options.script = value("a file, or - for standard input");
            if (options.script.empty()) throw std::invalid_argument("--script needs a file, or - for standard input");
            scripted = true;
        } else if (arg == "--size") {
            const std::string& size = value("WxH, for example 1280x800");
            // The split is at the first x: "1280x800x2" leaves "800x2" for the height, which side
            // refuses.
            const auto x = size.find('x');
            auto w = x == std::string::npos ? std::nullopt : side(std::string_view(size).substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : side(std::string_view(size).substr(x + 1));
            if (!w || !h) throw std::invalid_argument("--size needs WxH, for example 1280x800");
            options.width = *w;
            options.height = *h;
            sized = options.sizeGiven = true;
        } else {
            throw std::invalid_argument("Unknown option: " + arg);
        }
    }
    // Returning before the pairing rules lets "--headless --help" pass; an unknown option has
    // already thrown in the loop.
    if (options.help || options.version) return options;
    if (options.headless && !scripted) throw std::invalid_argument("--headless needs --script FILE");
    if (!options.headless && scripted) throw std::invalid_argument("--script runs only with --headless");
    // Until here width and height hold the window's 960 x 640, so sized is what tells a given size
    // from that default.
    if (options.headless && !sized) {
        options.width = HEADLESS_WIDTH;
        options.height = HEADLESS_HEIGHT;
    }
    return options;
}

}  // namespace mj
