#pragma once
// Runs a script against the running game, one command a line, and answers
// each command with exactly one line of JSON: {"ok":true,...} with its
// result, or {"ok":false,"error":"<message>"}. A failed command does not end
// the script. The commands are those of ScriptCommand:
//
//   tap NAME         touch the centre of the shown object registered or named
//                    NAME ("a/b": the part named b inside a), through the
//                    normal input path: {"hit":...}, the
//                    tile id or the name of what the hit test reached (the
//                    nearest named object), or its class when nothing is named
//   tap-tile ID      the same for the board tile whose id is ID
//   touch X Y        the same at stage coordinates
//   advance MS       virtual time, with every tick and frame on the way
//   state            the screen, the popup queue, the clock, the title, the
//                    mode, the level, every tile, the undo depth, the sound
//                    setting, whether the music plays, whether board and
//                    button bar are shown, and the stored level in progress
//                    (mode, level, clock text) or null
//   text NAME        {"text":...} of a text field or a button's label
//   visible NAME     {"visible":B}: it and every ancestor shown, on the stage
//   screenshot FILE  the current frame as PNG, to a regular file or a new one
//   deactivate, activate   the application's lifecycle notifications
//   close            the window's close button: the runtime's quit event,
//                    after which the script ends
//   quit             ends the script (so does its end)
//
// A line longer than 64 KB is answered with one error, not echoed, and
// skipped. The store is written as the game writes it; nothing is flushed at
// the end.

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "mahjong/driver/ScriptCommand.h"
#include "mahjong/driver/ScriptHost.h"
#include "mahjong/game/GameInitializer.h"
#include "platform/display/Stage.h"

namespace mj {

class ScriptDriver {
public:
    using Answer = nlohmann::ordered_json;

    // All three must outlive the driver; the game must have started.
    ScriptDriver(ScriptHost& host, platform::Stage& stage, GameInitializer& game);

    // The answer to one line; none for a blank line or a comment.
    std::optional<Answer> execute(std::string_view line);
    // Answers every line of in on out, one JSON line each, until quit or
    // the end of in.
    void run(std::istream& in, std::ostream& out);
    // Whether quit was read.
    bool finished() const { return _finished; }

private:
    Answer perform(const ScriptCommand& command);
    Answer tapAt(double x, double y);
    Answer tap(const std::string& name);
    Answer tapTile(const std::string& id);
    Answer state() const;
    Answer text(const std::string& name) const;
    Answer visible(const std::string& name) const;

    // The object registered under the path's first name, else the first one
    // so named in the stage's tree, then each further name a part inside the
    // one before. Throws for a name that is none of these, or whose registry
    // entry is empty (its popup is closed).
    platform::DisplayObject& find(const std::string& path) const;
    platform::DisplayObject& shown(platform::DisplayObject& object, const std::string& name) const;
    // The tile id or name of what a touch at that point reaches.
    std::string hitAt(double x, double y) const;
    platform::Container& board() const;
    // The named objects of the four screen components.
    const fw::DynamicDisplayObjects& registry() const;

    ScriptHost& _host;
    platform::Stage& _stage;
    GameInitializer& _game;
    bool _finished = false;
};

}  // namespace mj
