/*
 * Turns script lines into actions on the running game and writes one JSON answer for each command.
 * Each line goes from the reader through parsing to a dispatcher, whose branches either call the
 * host (time, touches, window, keys) or inspect the display tree and the game's model. Object
 * names are resolved against the component registry first and the stage tree second, and both
 * kinds of tap end in the same pair of touch events. Helpers report failure by throwing, and a
 * single catch turns that into an error answer, so the script goes on. The finished flag, set by
 * quit or an accepted close, ends the loop.
 */
#include "mahjong/driver/ScriptDriver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

#include "framework/sounds/SoundService.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/board/MahjongTileId.h"
#include "mahjong/driver/ScriptLines.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/view/components/MahjongTile.h"
#include "mahjong/view/components/PortraitHint.h"
#include "mahjong/view/input/ScreenControls.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace mj {

namespace {

// The base of the successful answers. The JSON type keeps insertion order, so "ok" stays the first
// field whatever a command adds after it.
ScriptDriver::Answer ok() { return ScriptDriver::Answer{{"ok", true}}; }

// The longest stretch of virtual time handed to the host in one call, and so the longest wait
// before a stop request is looked at again.
constexpr double ADVANCE_STEP_MS = 1000;

std::string tileId(const MahjongTile& tile) {
    return tile.id().text();
}

// The class of an object without its namespace ("Scale9Image").
std::string className(const platform::DisplayObject& object) {
    // typeid on a reference to a polymorphic object gives its dynamic type, so the name is that of
    // the concrete class and not of DisplayObject.
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, which has to be released with free and not
    // delete; hence the custom deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the mangled name is used, so there is still something to answer.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The bounds of what is drawn of the object: hidden parts, which count in
// a container's bounds, are left out, so that the centre lies on something
// a touch can reach.
platform::Rectangle shownBounds(const platform::DisplayObject& object, const platform::DisplayObject& space) {
    if (!object.visible()) return {};
    const auto* container = dynamic_cast<const platform::Container*>(&object);
    // A leaf, or a container without children, has no parts to unite and is measured directly in
    // the coordinates of space.
    if (!container || container->numChildren() == 0) return object.getBounds(&space);
    platform::Rectangle united;
    bool any = false;
    for (int i = 0; i < container->numChildren(); ++i) {
        const platform::Rectangle part = shownBounds(*container->getChildAt(i), space);
        // Only a part with neither width nor height is dropped, which includes the empty rectangle
        // of a hidden one. A part of 40 by 0 still counts.
        if (part.width <= 0 && part.height <= 0) continue;
        // The first part replaces the default rectangle instead of being united with it; otherwise
        // the origin could be drawn into the result and shift the centre.
        united = any ? united.united(part) : part;
        any = true;
    }
    return any ? united : object.getBounds(&space);
}

// Depth-first search in child order that tests the object itself before its children. When a name
// occurs more than once, the first in that order wins. Returns null when there is none.
platform::DisplayObject* findNamed(platform::DisplayObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    if (auto* container = dynamic_cast<platform::Container*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            if (auto* found = findNamed(*container->getChildAt(i), name)) return found;
        }
    }
    return nullptr;
}

nlohmann::ordered_json toJson(const fw::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumber()) {
        // Whole numbers as whole numbers: 0, not 0.0.
        const double d = value.asNumber();
        // Below 1e15 a double holds whole numbers exactly and the cast fits in 64 bits: 3.0
        // becomes 3, while 2.5 stays as it is. NaN fails the first test and infinity the second,
        // so neither reaches the cast.
        if (d == std::trunc(d) && std::abs(d) < 1e15) return static_cast<std::int64_t>(d);
        return d;
    }
    if (value.isText()) return value.asText();
    return nullptr;
}

}  // namespace

ScriptDriver::ScriptDriver(ScriptHost& host, platform::Stage& stage, GameInitializer& game)
    : _host(host), _stage(stage), _game(game) {}

// The stop request is checked before every read, so it also ends the run between the pieces of an
// over-long line. Each answer is flushed at once, so a program on the other end of a pipe can wait
// for it before sending the next command.
void ScriptDriver::run(std::istream& in, std::ostream& out) {
    ScriptLines lines(in);
    std::string line;
    while (!_finished && !_host.stopRequested()) {
        std::optional<Answer> answer;
        const ScriptLines::Read read = lines.next(line);
        if (read == ScriptLines::Read::End) break;
        if (read == ScriptLines::Read::Skipped) continue;
        if (read == ScriptLines::Read::TooLong) {
            // Not echoed: the answer to a line stays a line.
            answer = Answer{{"ok", false},
                            {"error", "The line is longer than " + std::to_string(ScriptLines::MAX_LINE_BYTES) +
                                          " bytes; it is skipped"}};
        } else {
            answer = execute(line);
        }
        // Replacing what is not UTF-8 keeps one bad text from ending the run.
        if (answer) out << answer->dump(-1, ' ', false, Answer::error_handler_t::replace) << '\n' << std::flush;
    }
}

// Parsing and performing share one try block, so a malformed line and a command that fails midway
// are answered in the same form. What a command did before it threw is not undone.
std::optional<ScriptDriver::Answer> ScriptDriver::execute(std::string_view line) {
    try {
        auto command = ScriptCommand::parse(line);
        if (!command) return std::nullopt;
        return perform(*command);
    } catch (const std::exception& e) {
        return Answer{{"ok", false}, {"error", e.what()}};
    }
}

ScriptDriver::Answer ScriptDriver::perform(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Tap: return tap(command.argument);
        case Kind::TapTile: return tapTile(command.argument);
        case Kind::Touch: return tapAt(command.x, command.y);
        case Kind::Advance:
            // A second at a time, so that a stop request ends a long wait.
            for (double left = command.x;; left -= ADVANCE_STEP_MS) {
                if (_host.stopRequested()) throw std::runtime_error("stopped by a signal");
                _host.advance(std::min(left, ADVANCE_STEP_MS));
                if (left <= ADVANCE_STEP_MS) break;
            }
            return ok();
        case Kind::State: return state();
        case Kind::Text: return text(command.argument);
        case Kind::Visible: return visible(command.argument);
        case Kind::Screenshot: {
            const std::filesystem::path file(command.argument);
            // A bare file name has no parent path, so directories are created only when the
            // argument names some.
            if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
            _host.screenshot(file);
            return ok();
        }
        case Kind::Deactivate:
            _host.setActive(false);
            return ok();
        case Kind::Activate:
            _host.setActive(true);
            return ok();
        case Kind::Resize: {
            _host.resize(int(command.x), int(command.y));
            Answer answer = ok();
            // Reports the size the host has after the call, not the one asked for.
            answer["window"] = {_host.windowWidth(), _host.windowHeight()};
            return answer;
        }
        case Kind::Key:
            _host.key(command.argument);
            return ok();
        case Kind::Close:
            // A host that does not take the close as its end returns false, which is the default.
            // The script then gets an error and continues, because the finished flag is not yet
            // set.
            if (!_host.close()) throw std::runtime_error("the window's close did not end the run");
            _finished = true;
            return ok();
        case Kind::Quit:
            _finished = true;
            return ok();
    }
    // Reached only by a value outside the enumeration, since each listed kind returns or throws
    // above.
    throw std::logic_error("Unhandled command");
}

platform::DisplayObject& ScriptDriver::find(const std::string& path) const {
    // "levelButton1/bestTime": the part named bestTime inside levelButton1.
    const auto slash = path.find('/');
    // Without a slash the position is npos, so substr takes the whole path and the loop below does
    // not run.
    const std::string name = path.substr(0, slash);
    platform::DisplayObject* object = nullptr;
    const auto& names = registry();
    if (auto entry = names.find(name); entry != names.end()) {
        // A registered but empty name stops here instead of falling back to the stage tree, where
        // another object of the same name could be taken for it.
        if (!entry->second) throw std::runtime_error(name + " is not built now: its registry entry is empty");
        object = entry->second.get();
    } else {
        object = findNamed(_stage, name);
    }
    if (!object) throw std::runtime_error("Unknown name: " + name);
    // Takes one segment per round. For "a/b", start is 1 and end is npos, so part is "b" and the
    // loop ends after it.
    for (std::size_t start = slash; start != std::string::npos;) {
        const std::size_t end = path.find('/', start + 1);
        const std::string part = path.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        auto* container = dynamic_cast<platform::Container*>(object);
        object = nullptr;
        for (int i = 0; container && i < container->numChildren() && !object; ++i) {
            // The search starts at the children, so a container never matches as its own part, but
            // a part may lie at any depth below it.
            object = findNamed(*container->getChildAt(i), part);
        }
        if (!object) throw std::runtime_error("Unknown name: " + path);
        start = end;
    }
    return *object;
}

// Passes the object through when it is shown and throws otherwise, so that a tap on something
// hidden becomes an error instead of a touch on whatever lies there.
platform::DisplayObject& ScriptDriver::shown(platform::DisplayObject& object, const std::string& name) const {
    if (!ScreenControls::shownOnStage(object)) throw std::runtime_error(name + " is not visible");
    return object;
}

std::string ScriptDriver::hitAt(double x, double y) const {
    platform::DisplayObject* hit = _stage.hitTest({x, y});
    if (!hit) return "";
    // Walks from the hit object towards the root and stops at the first tile or named ancestor. On
    // each object the tile test comes first, so a tile answers with its id even if it has a name
    // too.
    for (platform::DisplayObject* o = hit; o; o = o->parent()) {
        if (auto* tile = dynamic_cast<MahjongTile*>(o)) return tileId(*tile);
        if (!o->name().empty()) return o->name();
    }
    return className(*hit);
}

ScriptDriver::Answer ScriptDriver::tapAt(double x, double y) {
    // What the touch reaches is told before the tap, which may take it away.
    Answer answer = ok();
    answer["hit"] = hitAt(x, y);
    answer["x"] = x;
    answer["y"] = y;
    // Both phases go to the same point with no virtual time advanced between them here.
    _host.touch(platform::TouchPhase::Began, float(x), float(y));
    _host.touch(platform::TouchPhase::Ended, float(x), float(y));
    return answer;
}

ScriptDriver::Answer ScriptDriver::tap(const std::string& name) {
    const platform::Rectangle bounds = shownBounds(shown(find(name), name), _stage);
    // The centre of the shown parts in stage coordinates: x 100 and width 40 give 120. Another
    // object may cover that point, which the "hit" field of the answer reveals.
    return tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

const fw::DynamicDisplayObjects& ScriptDriver::registry() const {
    return _game.game().views().componentBuilder().dynamicDisplayObjects();
}

platform::Container& ScriptDriver::board() const {
    return _game.game().views().mahjongMainComponent().container(GameScreenNames::MAHJONG_CONTAINER);
}

ScriptDriver::Answer ScriptDriver::tapTile(const std::string& id) {
    platform::Container& tiles = board();
    for (int i = 0; i < tiles.numChildren(); ++i) {
        auto* tile = dynamic_cast<MahjongTile*>(tiles.getChildAt(i).get());
        // Children of the board that are not tiles are passed over. The first tile with a matching
        // id is used, and if it is hidden the command fails without trying others.
        if (!tile || tileId(*tile) != id) continue;
        const platform::Rectangle bounds = shownBounds(shown(*tile, id), _stage);
        return tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    throw std::runtime_error("No tile " + id + " on the board");
}

ScriptDriver::Answer ScriptDriver::state() const {
    MahjongViews& views = _game.game().views();
    MahjongControllers& controllers = _game.controllers();
    MahjongMainComponent& main = views.mahjongMainComponent();
    const MahjongGameController& boardController = controllers.mahjongGameController();

    Answer screen = nullptr;
    // The first visible component in this order names the screen; with none visible the field
    // stays null.
    for (const MahjongScreenComponent* component : std::initializer_list<const MahjongScreenComponent*>{
             &views.mahjongModesComponent(), &views.mahjongLevelsComponent(), &main}) {
        if (component->visible()) {
            screen = component->componentName();
            break;
        }
    }
    Answer tiles = Answer::array();
    platform::Container& container = board();
    for (int i = 0; i < container.numChildren(); ++i) {
        auto* tile = dynamic_cast<MahjongTile*>(container.getChildAt(i).get());
        if (!tile) continue;
        tiles.push_back(Answer{{"id", tileId(*tile)},
                               {"enabled", tile->isEnabled()},
                               {"selected", tile->isSelected()},
                               {"hint", tile->isHint()},
                               {"faceShown", tile->faceShown()},
                               {"returned", tile->isMarkedReturned()}});
    }
    // An object that is not a text field gives null, but a name that cannot be found throws and
    // turns the whole state answer into an error.
    const auto fieldText = [&](const char* name) {
        auto* field = dynamic_cast<platform::TextField*>(&find(name));
        return field ? Answer(field->text()) : Answer(nullptr);
    };

    Answer answer = ok();
    answer["screen"] = screen;
    answer["popups"] = views.mahjongGamePopups().popupQueue();
    answer["timer"] = fieldText(GameScreenNames::TIMER);
    answer["title"] = fieldText(GameScreenNames::GAME_SCREEN_TITLE);
    answer["mode"] = toJson(_game.game().model().gameEngine().read(MahjongProperty::MODE));
    answer["level"] = boardController.currentLevel();
    answer["tiles"] = std::move(tiles);
    answer["history"] = boardController.board().history().size();
    answer["redo"] = boardController.board().redoHistory().size();
    answer["tilesLeft"] = boardController.board().tilesLeft();
    answer["movesAvailable"] = boardController.board().movesAvailable();
    Answer saved = nullptr;
    // Without a stored level the field is null. The stored seconds are rendered as clock text for
    // the level's mode.
    if (const auto level = controllers.savedLevelStore().read()) {
        saved = Answer{{"mode", level->mode},
                       {"level", level->level},
                       {"timer", MahjongGameTimerController::clockText(level->mode, level->seconds)}};
    }
    answer["savedLevel"] = std::move(saved);
    const fw::SoundService& sounds = _game.game().gamePlatform().soundService();
    answer["sound"] = sounds.isSoundOff() ? "OFF" : "ON";
    const auto music = sounds.soundChannels().find(fw::SoundService::GAME_MUSIC);
    // The tests run left to right: the channel must exist and be non-null before it is asked
    // whether it plays. Otherwise the answer is false.
    answer["music"] = music != sounds.soundChannels().end() && music->second && music->second->playing();
    answer["board"] = main.isVisible(GameScreenNames::MAHJONG_CONTAINER);
    answer["buttons"] = main.isVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER);
    const platform::Letterbox box = _host.letterbox();
    // A braced list of two numbers becomes a JSON array, here width and then height.
    answer["window"] = {_host.windowWidth(), _host.windowHeight()};
    answer["stage"] = {_stage.stageWidth(), _stage.stageHeight()};
    // The black margins left and right, top and bottom, in window pixels.
    answer["bars"] = {int(std::lround(box.offsetX)), int(std::lround(box.offsetY))};
    // Tells whether the hint is in the stage tree at all, not whether it is visible.
    answer["portraitHint"] = findNamed(_stage, PortraitHint::NAME) != nullptr;
    return answer;
}

ScriptDriver::Answer ScriptDriver::text(const std::string& name) const {
    platform::DisplayObject& object = find(name);
    auto* button = dynamic_cast<platform::Button*>(&object);
    // A button is asked for its label first; anything else must be a text field itself.
    auto* field = button ? &button->textField() : dynamic_cast<platform::TextField*>(&object);
    if (!field) throw std::runtime_error(name + " is not a text field");
    Answer answer = ok();
    answer["text"] = field->text();
    return answer;
}

ScriptDriver::Answer ScriptDriver::visible(const std::string& name) const {
    const auto& names = registry();
    // Looks up only the first segment: for "popup/title" that is "popup". An empty entry answers
    // false here, before find would throw for it. An unknown name still ends in an error.
    auto entry = names.find(name.substr(0, name.find('/')));
    Answer answer = ok();
    // The parts of a closed popup are not shown.
    answer["visible"] = entry != names.end() && !entry->second ? false : ScreenControls::shownOnStage(find(name));
    return answer;
}

}  // namespace mj
