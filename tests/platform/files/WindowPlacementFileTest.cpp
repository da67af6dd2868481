/*
 * Checks that a window's placement survives a write and a read, and that a failure costs no more
 * than the placement. Each test works in its own temporary folder. Unusable contents read as an
 * empty result, and a write that fails returns false.
 */
#include "platform/files/WindowPlacementFile.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

using platform::WindowPlacement;
using platform::WindowPlacementFile;

TEST(WindowPlacementFile, WhatIsWrittenReadsBack) {
    test::TempDir dir;
    const WindowPlacementFile file(dir.path());
    EXPECT_FALSE(file.read()) << "nothing remembered yet";
    const WindowPlacement placement{-40, 25, 1152, 864, true};
    ASSERT_TRUE(file.write(placement));
    EXPECT_EQ(file.read(), placement);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "window.json.tmp"));
}

TEST(WindowPlacementFile, ADamagedOrImpossibleFileReadsAsNone) {
    test::TempDir dir;
    const WindowPlacementFile file(dir.path());
    // Apart from text that is no JSON object, each case breaks one rule: a missing or mistyped
    // fullScreen, a fractional x, a width of 12, a height beyond 32 bits.
    for (const char* text : {
             "", "not json", "[1, 2]", R"({"x": 0, "y": 0, "width": 800, "height": 600})",
             R"({"x": 0, "y": 0, "width": 800, "height": 600, "fullScreen": "yes"})",
             R"({"x": 0.5, "y": 0, "width": 800, "height": 600, "fullScreen": false})",
             R"({"x": 0, "y": 0, "width": 12, "height": 600, "fullScreen": false})",
             R"({"x": 0, "y": 0, "width": 800, "height": 99999999999, "fullScreen": false})",
         }) {
        dir.write("window.json", text);
        EXPECT_FALSE(file.read()) << text;
    }
}

TEST(WindowPlacementFile, AFolderThatCannotBeWrittenLosesOnlyThePlacement) {
    test::TempDir dir;
    const WindowPlacementFile file(dir.path() / "missing" / "folder");
    EXPECT_FALSE(file.write({0, 0, 800, 600, false}));
}

}  // namespace
