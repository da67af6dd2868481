/*
 * Tests how ProgramOptions::parse turns command-line arguments into options. The first tests check
 * defaults and accepted combinations, and a parameterised suite runs refused argument lists, each
 * paired with the error it must give.
 */
#include "mahjong/ProgramOptions.h"
#include "support/FailsWith.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using mj::ProgramOptions;

TEST(ProgramOptions, WindowByDefault) {
    const ProgramOptions o = ProgramOptions::parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_FALSE(o.dataDir.has_value());
}

TEST(ProgramOptions, HeadlessRunWithEverything) {
    const ProgramOptions o =
        ProgramOptions::parse({"--headless", "--size", "1920x1080", "--data-dir", "/tmp/m j", "--script", "-"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/m j"));
    EXPECT_EQ(o.script, "-");
}

TEST(ProgramOptions, HeadlessStageIsTheDesignUnlessSized) {
    // --script comes before --headless here, so whether the two belong together has to be judged
    // on the whole list. Headless also changes the default size from the window's 960 x 640 to
    // 1024 x 768.
    const ProgramOptions o = ProgramOptions::parse({"--script", "run.txt", "--headless"});
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
}

TEST(ProgramOptions, HelpAndVersionNeedNothingElse) {
    EXPECT_TRUE(ProgramOptions::parse({"--help"}).help);
    // Without --version this list would be refused, because --headless needs a script.
    EXPECT_TRUE(ProgramOptions::parse({"--headless", "--version"}).version);
}

struct Bad {
    std::vector<std::string> arguments;
    const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Bad. It makes failures show the arguments instead of raw bytes.
void PrintTo(const Bad& c, std::ostream* os) {
    for (const auto& a : c.arguments) *os << a << ' ';
}

class ProgramOptionsBad : public ::testing::TestWithParam<Bad> {};

TEST_P(ProgramOptionsBad, FailsWithItsMessage) {
    EXPECT_TRUE(test::failsWith<std::invalid_argument>([&] { ProgramOptions::parse(GetParam().arguments); },
        GetParam().error));
}

// An empty value counts as a missing one, and a size must be two positive numbers with nothing
// after them, so both 0x800 and 1280x800px are refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramOptionsBad,
    ::testing::Values(Bad{{"--fullscreen"}, "Unknown option: --fullscreen"},
                      Bad{{"--data-dir"}, "--data-dir needs a folder"},
                      Bad{{"--data-dir", ""}, "--data-dir needs a folder"},
                      Bad{{"--size", "1280"}, "--size needs WxH, for example 1280x800"},
                      Bad{{"--size", "0x800"}, "--size needs WxH, for example 1280x800"},
                      Bad{{"--size", "1280x800px"}, "--size needs WxH, for example 1280x800"},
                      Bad{{"--headless"}, "--headless needs --script FILE"},
                      Bad{{"--script", "run.txt"}, "--script runs only with --headless"},
                      Bad{{"--headless", "--script"}, "--script needs a file, or - for standard input"}));

}  // namespace
