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

#include <optional>
#include <string>
#include <string_view>

namespace mj {

struct ScriptCommand {
    enum class Kind {
        Tap, TapTile, Touch, Advance, State, Text, Visible, Screenshot, Deactivate, Activate, Resize, Key, Quit
    };

    Kind kind = Kind::State;
    // The name, tile id or file of the commands that take one.
    std::string argument;
    // touch: stage coordinates; resize: window pixels; advance: milliseconds in x.
    double x = 0, y = 0;

    // None for a blank line or a comment. Throws std::invalid_argument with
    // the message the driver answers ("Unknown command: jump",
    // "Usage: advance MS").
    static std::optional<ScriptCommand> parse(std::string_view line);
};

}  // namespace mj
