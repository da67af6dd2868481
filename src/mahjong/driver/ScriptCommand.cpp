#include "mahjong/driver/ScriptCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace mj {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

struct Syntax {
    std::string_view name;
    ScriptCommand::Kind kind;
    // How the rest of the line reads: nothing, one word, two numbers, one
    // number, or the rest of the line.
    enum class Arguments { None, Word, TwoNumbers, Number, Rest } arguments;
    std::string_view usage;
};

constexpr std::array<Syntax, 13> COMMANDS = {{
    {"tap", ScriptCommand::Kind::Tap, Syntax::Arguments::Word, "tap NAME"},
    {"tap-tile", ScriptCommand::Kind::TapTile, Syntax::Arguments::Word, "tap-tile ID"},
    {"touch", ScriptCommand::Kind::Touch, Syntax::Arguments::TwoNumbers, "touch X Y"},
    {"advance", ScriptCommand::Kind::Advance, Syntax::Arguments::Number, "advance MS"},
    {"state", ScriptCommand::Kind::State, Syntax::Arguments::None, "state"},
    {"text", ScriptCommand::Kind::Text, Syntax::Arguments::Word, "text NAME"},
    {"visible", ScriptCommand::Kind::Visible, Syntax::Arguments::Word, "visible NAME"},
    {"screenshot", ScriptCommand::Kind::Screenshot, Syntax::Arguments::Rest, "screenshot FILE"},
    {"deactivate", ScriptCommand::Kind::Deactivate, Syntax::Arguments::None, "deactivate"},
    {"activate", ScriptCommand::Kind::Activate, Syntax::Arguments::None, "activate"},
    {"resize", ScriptCommand::Kind::Resize, Syntax::Arguments::TwoNumbers, "resize W H"},
    {"key", ScriptCommand::Kind::Key, Syntax::Arguments::Word, "key NAME"},
    {"quit", ScriptCommand::Kind::Quit, Syntax::Arguments::None, "quit"},
}};

// A finite decimal number and nothing else.
std::optional<double> number(std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScriptCommand> ScriptCommand::parse(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;

    std::size_t nameEnd = 0;
    while (nameEnd < line.size() && !isBlank(line[nameEnd])) ++nameEnd;
    const std::string_view name = line.substr(0, nameEnd);
    const std::string_view rest = trim(line.substr(nameEnd));

    const Syntax* syntax = nullptr;
    for (const Syntax& s : COMMANDS) {
        if (s.name == name) syntax = &s;
    }
    if (!syntax) throw std::invalid_argument("Unknown command: " + std::string(name));
    const auto usage = [syntax] { return std::invalid_argument("Usage: " + std::string(syntax->usage)); };

    ScriptCommand command;
    command.kind = syntax->kind;
    const std::vector<std::string_view> args = words(rest);
    switch (syntax->arguments) {
        case Syntax::Arguments::None:
            if (!args.empty()) throw usage();
            break;
        case Syntax::Arguments::Word:
            if (args.size() != 1) throw usage();
            command.argument = std::string(args[0]);
            break;
        case Syntax::Arguments::Rest:
            if (rest.empty()) throw usage();
            command.argument = std::string(rest);
            break;
        case Syntax::Arguments::Number: {
            auto ms = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!ms || *ms < 0) throw usage();
            command.x = *ms;
            break;
        }
        case Syntax::Arguments::TwoNumbers: {
            auto x = args.size() == 2 ? number(args[0]) : std::nullopt;
            auto y = args.size() == 2 ? number(args[1]) : std::nullopt;
            if (!x || !y) throw usage();
            // A window has a whole, positive size of reasonable pixels.
            if (command.kind == Kind::Resize &&
                (*x < 1 || *y < 1 || *x > 16384 || *y > 16384 || *x != std::trunc(*x) || *y != std::trunc(*y))) {
                throw usage();
            }
            command.x = *x;
            command.y = *y;
            break;
        }
    }
    return command;
}

}  // namespace mj
