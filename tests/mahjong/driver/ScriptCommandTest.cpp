/*
 * Checks how one line of a driver script becomes a command, through two tables and two loose
 * tests. Each row of the Good table names a line and the kind, argument and numbers that must come
 * out of parse; each row of the Bad table names a line and the message it must throw with. A line
 * therefore has three outcomes: a command, an empty optional for blank lines and comments, or
 * std::invalid_argument. A new command needs rows in both tables, one for its accepted form and
 * one for its usage message.
 */
#include "mahjong/driver/ScriptCommand.h"
#include "support/FailsWith.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using mj::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Fields left out of a row still count: x and y default to 0, so a row such as "state" also
// demands that the parser leaves both numbers at 0.
struct Good {
    const char* line;
    Kind kind;
    std::string argument;
    double x = 0, y = 0;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Good.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Good& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ScriptCommandGood : public ::testing::TestWithParam<Good> {};

TEST_P(ScriptCommandGood, ReadsKindAndArguments) {
    const Good& c = GetParam();
    auto command = ScriptCommand::parse(c.line);
    // Has to be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(command.has_value()) << c.line;
    EXPECT_EQ(command->kind, c.kind) << c.line;
    EXPECT_EQ(command->argument, c.argument) << c.line;
    EXPECT_DOUBLE_EQ(command->x, c.x) << c.line;
    EXPECT_DOUBLE_EQ(command->y, c.y) << c.line;
}

// Spaces, tabs and a trailing carriage return around the words are dropped, but a space inside a
// screenshot path is kept: "out/mode screen.png " loses only its last character. Numbers go to x
// and y and leave the argument empty, with the single number of advance in x. 8192 is still an
// accepted side for resize.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptCommandGood,
                         ::testing::Values(Good{"tap normalModeButton", Kind::Tap, "normalModeButton"},
                                           Good{"  tap\tlevelButton1  \r", Kind::Tap, "levelButton1"},
                                           Good{"tap-tile T12P0,4,6", Kind::TapTile, "T12P0,4,6"},
                                           Good{"touch 512 384.5", Kind::Touch, "", 512, 384.5},
                                           Good{"touch -3 1e2", Kind::Touch, "", -3, 100},
                                           Good{"advance 1000", Kind::Advance, "", 1000},
                                           Good{"advance 0", Kind::Advance, "", 0},
                                           Good{"state", Kind::State, ""},
                                           Good{"text timer", Kind::Text, "timer"},
                                           Good{"visible mahjongContainer", Kind::Visible, "mahjongContainer"},
                                           Good{"screenshot out/mode screen.png ", Kind::Screenshot,
                                                "out/mode screen.png"},
                                           Good{"deactivate", Kind::Deactivate, ""},
                                           Good{"activate", Kind::Activate, ""},
                                           Good{"resize 1920 1080", Kind::Resize, "", 1920, 1080},
                                           Good{"resize 8192 8192", Kind::Resize, "", 8192, 8192},
                                           Good{"key ctrl+z", Kind::Key, "ctrl+z"},
                                           Good{"key Escape", Kind::Key, "Escape"},
                                           Good{"quit", Kind::Quit, ""}));

struct Bad {
    const char* line;
    const char* error;
};
void PrintTo(const Bad& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ScriptCommandBad : public ::testing::TestWithParam<Bad> {};

TEST_P(ScriptCommandBad, FailsWithItsMessage) {
    const Bad& c = GetParam();
    // The result of parse is dropped, since only the exception's type and message matter here.
    EXPECT_TRUE(test::failsWith<std::invalid_argument>([&] { ScriptCommand::parse(c.line); }, c.error));
}

// Command names are case-sensitive, hence TAP. A value that is no proper number for its command
// gets the usage text, while a readable one past the limit gets the limit's text: "advance -5"
// against "advance 3600001". The byte rows break UTF-8 in different ways: an impossible byte, a
// sequence cut short, an overlong form, a surrogate and a value beyond the Unicode range.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptCommandBad,
                         ::testing::Values(Bad{"jump", "Unknown command: jump"},
                                           Bad{"TAP x", "Unknown command: TAP"},
                                           Bad{"tap", "Usage: tap NAME"},
                                           Bad{"tap a b", "Usage: tap NAME"},
                                           Bad{"tap-tile", "Usage: tap-tile ID"},
                                           Bad{"touch 1", "Usage: touch X Y"},
                                           Bad{"touch 1 two", "Usage: touch X Y"},
                                           Bad{"touch 1 2 3", "Usage: touch X Y"},
                                           Bad{"advance", "Usage: advance MS"},
                                           Bad{"advance -5", "Usage: advance MS"},
                                           Bad{"advance 10ms", "Usage: advance MS"},
                                           Bad{"advance inf", "Usage: advance MS"},
                                           Bad{"advance nan", "Usage: advance MS"},
                                           Bad{"advance 3600001", "advance takes at most 3600000 ms"},
                                           Bad{"advance 1e15", "advance takes at most 3600000 ms"},
                                           Bad{"tap \xff", "The line is not valid UTF-8"},
                                           Bad{"tap \xc3", "The line is not valid UTF-8"},
                                           Bad{"tap \xc0\xaf", "The line is not valid UTF-8"},
                                           Bad{"tap \xed\xa0\x80", "The line is not valid UTF-8"},
                                           Bad{"tap \xf4\x90\x80\x80", "The line is not valid UTF-8"},
                                           Bad{"state now", "Usage: state"},
                                           Bad{"screenshot", "Usage: screenshot FILE"},
                                           Bad{"resize 1920", "Usage: resize W H"},
                                           Bad{"resize 0 600", "Usage: resize W H"},
                                           Bad{"resize 800.5 600", "Usage: resize W H"},
                                           Bad{"resize 1e9 600", "Usage: resize W H"},
                                           Bad{"resize 16384 16384", "resize takes at most 8192 pixels a side"},
                                           Bad{"resize 800 8193", "resize takes at most 8192 pixels a side"},
                                           Bad{"key", "Usage: key NAME"},
                                           Bad{"key ctrl z", "Usage: key NAME"},
                                           Bad{"quit now", "Usage: quit"}));

TEST(ScriptCommand, TakesTheLongestAdvanceAndUtf8Names) {
    // The limit is inclusive: one millisecond more, 3600001, is refused in the table above.
    EXPECT_EQ(ScriptCommand::parse("advance 3600000")->x, 3600000);
    // The name mixes characters of two, three and four bytes. A hex escape swallows every hex
    // digit after it, so a letter from a to f straight after one would need a split literal; the t
    // here does not.
    EXPECT_EQ(ScriptCommand::parse("tap b\xc3\xa9ton\xe2\x9c\x93\xf0\x9f\x80\x84")->argument,
              "b\xc3\xa9ton\xe2\x9c\x93\xf0\x9f\x80\x84");
}

TEST(ScriptCommand, BlankLinesAndCommentsAreNoCommands) {
    EXPECT_FALSE(ScriptCommand::parse("").has_value());
    EXPECT_FALSE(ScriptCommand::parse("   \t").has_value());
    EXPECT_FALSE(ScriptCommand::parse("# pick the race mode").has_value());
}

}  // namespace
