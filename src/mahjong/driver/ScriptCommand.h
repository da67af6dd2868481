#pragma once
// One line of a driver script, read completely before anything runs: a
// command with a wrong name or arguments is reported as an error and changes
// nothing.
//
//   tap NAME | tap-tile ID | touch X Y | advance MS | state | text NAME |
//   visible NAME | screenshot FILE | deactivate | activate | resize W H |
//   key NAME | quit
//
// Words are separated by blanks; FILE is the rest of the line, so a path may
// hold blanks. Blank lines and lines starting with '#' are no commands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

struct ScriptCommand {
    // An hour of game time: more than any scenario waits, and what a loaded
    // machine still runs frame by frame in a few seconds.
    static constexpr std::int64_t MAX_ADVANCE_MS = 3600000;
    // A window side: above any screen, and a frame of it is 256 MB.
    static constexpr int MAX_WINDOW_SIDE = 8192;

    enum class Kind {
        Tap, TapTile, Touch, Advance, State, Text, Visible, Screenshot, Deactivate, Activate, Resize, Key, Close, Quit
    };

    Kind kind = Kind::State;
    // The name, tile id or file of the commands that take one.
    std::string argument;
    // touch: stage coordinates; resize: window pixels; advance: milliseconds in x.
    double x = 0, y = 0;

    // None for a blank line or a comment. Throws std::invalid_argument with
    // the message the driver answers ("Unknown command: jump",
    // "Usage: advance MS", "advance takes at most 3600000 ms", "resize takes at most
    // 8192 pixels a side", "The line is not valid UTF-8").
    static std::optional<ScriptCommand> parse(std::string_view line);
};

}  // namespace mj
