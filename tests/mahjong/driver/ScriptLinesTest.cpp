#include "mahjong/driver/ScriptLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using mj::ScriptLines;
using Read = ScriptLines::Read;

// What the driver gets from a script: each line, "<too long>" once for an
// over-long one, nothing for the parts of it that are skipped.
std::vector<std::string> readAll(const std::string& script) {
    std::istringstream in(script);
    ScriptLines lines(in);
    std::vector<std::string> out;
    std::string line;
    for (Read read; (read = lines.next(line)) != Read::End;) {
        if (read == Read::Line) out.push_back(line);
        if (read == Read::TooLong) out.push_back("<too long>");
    }
    return out;
}

TEST(ScriptLines, AnOverLongLineIsToldOnceAndSkippedAndTheScriptGoesOn) {
    const std::size_t max = ScriptLines::MAX_LINE_BYTES;
    const std::string atBound(max, 'a');
    struct Case {
        std::string script;
        std::vector<std::string> lines;
    } cases[] = {
        {"state\nquit\n", {"state", "quit"}},
        {"state\nquit", {"state", "quit"}},
        {"\n\nstate", {"", "", "state"}},
        {atBound + "\nstate\n", {atBound, "state"}},
        {atBound + "b\nstate\n", {"<too long>", "state"}},
        {std::string(5 * max, 'x') + "\nstate\n" + std::string(max + 1, 'y'), {"<too long>", "state", "<too long>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.size());
        EXPECT_EQ(readAll(c.script), c.lines);
    }
}

// An endless line (--script /dev/zero) is read a bounded part at a time.
TEST(ScriptLines, AnEndlessLineNeverGrowsTheLineHeld) {
    std::istringstream in(std::string(20 * ScriptLines::MAX_LINE_BYTES, '\0'));
    ScriptLines lines(in);
    std::string line;
    EXPECT_EQ(lines.next(line), Read::TooLong);
    int skipped = 0;
    for (Read read; (read = lines.next(line)) == Read::Skipped;) {
        ++skipped;
        EXPECT_TRUE(line.empty());
    }
    EXPECT_GE(skipped, 18);
}

}  // namespace
