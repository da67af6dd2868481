/*
 * Turns one line of a driver script into a ScriptCommand. The first word picks a row of the
 * command table, and the row's argument shape decides how the rest is read: words and file names
 * go into argument, numbers into x and y. Blank lines and comment lines give no command, while a
 * line that cannot be read throws std::invalid_argument with a text for the script's writer. All
 * the splitting works on views of the caller's line, and what the command keeps is copied.
 */
#include "mahjong/driver/ScriptCommand.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <stdexcept>
#include <vector>

#include "platform/text/NumberText.h"

namespace mj {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of blanks, so "  10   20 " gives two words and never an empty one.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        // After trailing blanks start is already at the end, and this test keeps an empty word
        // out.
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

// The size has to follow the rows: a row too many does not compile, and a row too few leaves an
// entry with an empty name.
constexpr std::array<Syntax, 14> COMMANDS = {{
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
    {"close", ScriptCommand::Kind::Close, Syntax::Arguments::None, "close"},
    {"quit", ScriptCommand::Kind::Quit, Syntax::Arguments::None, "quit"},
}};

// A finite decimal number and nothing else.
std::optional<double> number(std::string_view word) {
    auto value = platform::NumberText::parse(word);
    // Infinity and NaN are turned away here, so the range checks in parse deal with ordinary
    // numbers only.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Whether the bytes are UTF-8: every answer echoes parts of its line, and
// an answer must be valid JSON text.
bool isUtf8(std::string_view s) {
    // The step is missing on purpose: i moves on by the length of each character.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 0xC3 starts with 110 and means two
        // bytes. A continuation byte such as 0x80 cannot start a character and gets 0.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A character cut off by the end of the line is refused before its missing bytes are read.
        if (length == 0 || i + length > s.size()) return false;
        // The mask strips the length bits from the first byte, leaving 0x1F, 0x0F or 0x07 for two,
        // three or four bytes.
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) return false;
            // Each further byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 41 = 233, which is
            // U+00E9.
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and numbers beyond Unicode are not UTF-8.
        static constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        // 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must at least stand for, so it is
        // refused as overlong.
        if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::optional<ScriptCommand> ScriptCommand::parse(std::string_view line) {
    // Comes first because the error for an unknown command repeats text from the line.
    if (!isUtf8(line)) throw std::invalid_argument("The line is not valid UTF-8");
    line = trim(line);
    // A '#' starts a comment only as the first character that is not blank; further on it belongs
    // to the arguments.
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
    // Only builds the exception; the places that call it do the throwing.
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
            // Takes the text itself instead of the words, so blanks inside survive: "screenshot my
            // shot.png" keeps "my shot.png".
            command.argument = std::string(rest);
            break;
        case Syntax::Arguments::Number: {
            // A wrong count of words and a word that is no number both end up empty here and get
            // the usage text. A number over the limit gets a message of its own, since its form is
            // right.
            auto ms = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!ms || *ms < 0) throw usage();
            if (*ms > MAX_ADVANCE_MS) {
                throw std::invalid_argument("advance takes at most " + std::to_string(MAX_ADVANCE_MS) + " ms");
            }
            command.x = *ms;
            break;
        }
        case Syntax::Arguments::TwoNumbers: {
            auto x = args.size() == 2 ? number(args[0]) : std::nullopt;
            auto y = args.size() == 2 ? number(args[1]) : std::nullopt;
            // For touch this is the only check, so negative and fractional positions pass.
            if (!x || !y) throw usage();
            // A window has a whole, positive size of reasonable pixels.
            if (command.kind == Kind::Resize) {
                // 800 by 600 passes, while 0, 800.5 or 20000 on either side gets the usage text.
                if (*x < 1 || *y < 1 || *x > 16384 || *y > 16384 || *x != std::trunc(*x) || *y != std::trunc(*y)) {
                    throw usage();
                }
                // A size a window may have, but whose frames (a screenshot
                // holds one) would take gigabytes.
                if (*x > MAX_WINDOW_SIDE || *y > MAX_WINDOW_SIDE) {
                    throw std::invalid_argument("resize takes at most " + std::to_string(MAX_WINDOW_SIDE) +
                                                " pixels a side");
                }
            }
            command.x = *x;
            command.y = *y;
            break;
        }
    }
    return command;
}

}  // namespace mj
