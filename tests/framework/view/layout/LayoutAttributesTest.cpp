/*
 * Pins down how the text of layout attributes becomes numbers, flags and colours. The parse
 * functions are driven by tables of text and expected value, and the last test goes through an XML
 * element to show what absent and empty attributes give.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/view/layout/LayoutAttributes.h"
#include "platform/xml/XmlDocument.h"

using fw::LayoutAttributes;

TEST(LayoutAttributes, ReadsNumbersInDecimalAndHexadecimal) {
    struct Case {
        const char* text;
        double value;  // NaN: unreadable
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"", 0},        {"   ", 0},      {"12", 12},      {" 12 ", 12},    {"-3.5", -3.5},  {"+7", 7},
        {".5", 0.5},    {"5.", 5},       {"1e3", 1000},   {"2.5E-1", 0.25}, {"0x10", 16},   {"0XfF", 255},
        {" 0xF3D99A", 0xF3D99A},         {"1e999", INFINITY},            {"12px", nan},   {"abc", nan},
        {"0x", nan},    {"-0x10", nan},  {"0x1G", nan},   {"1e", nan},     {".", nan},      {"inf", nan},
        {"nan", nan},   {"1 2", nan},    {"--1", nan},    {"0x1p3", nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double got = LayoutAttributes::parseNumber(c.text);
        // NaN compares unequal even to itself, so unreadable text needs its own check instead of
        // EXPECT_EQ.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(got)) << got;
        } else {
            EXPECT_EQ(got, c.value);
        }
    }
}

TEST(LayoutAttributes, OnlyTheExactTextTrueIsTrue) {
    struct Case {
        const char* text;
        bool whenDefaultFalse, whenDefaultTrue;
    };
    // The default counts for empty text alone. Other text that is not exactly "true" gives false,
    // even when the default is true.
    const Case cases[] = {
        {"true", true, true},   {"", false, true},        {"false", false, false},
        {"TRUE", false, false}, {"True", false, false},   {" true", false, false},
        {"1", false, false},    {"yes", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutAttributes::parseFlag(c.text, false), c.whenDefaultFalse);
        EXPECT_EQ(LayoutAttributes::parseFlag(c.text, true), c.whenDefaultTrue);
    }
}

TEST(LayoutAttributes, ReadsColoursAsUnsigned32BitNumbers) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    // Values are cut to whole numbers and wrapped modulo 2^32: 255.9 becomes 255, -1 becomes
    // 0xFFFFFFFF, and 4294967296, which is 2^32 itself, becomes 0. Text that is no number gives 0.
    const Case cases[] = {
        {"", 0},           {"0xF3D99A", 0xF3D99A}, {"16777215", 0xFFFFFF}, {"-1", 0xFFFFFFFF},
        {"4294967296", 0}, {"255.9", 255},         {"red", 0},             {"0x1FFFFFFFF", 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LayoutAttributes::parseColour(c.text), c.value);
    }
}

TEST(LayoutAttributes, AbsentAttributesTakeTheirDefaults) {
    platform::XmlDocument doc = platform::XmlDocument::parse(R"(<image x="0x10" visible="" include="TRUE" name="a b"/>)");
    platform::XmlElement e = doc.root();
    EXPECT_EQ(LayoutAttributes::number(e, "x"), 16);
    EXPECT_EQ(LayoutAttributes::number(e, "alpha"), 0);  // no alpha: transparent
    // The attribute is present but empty, and so takes the default just as an absent one does.
    // isTrue below takes no default, and "TRUE" fails its exact match.
    EXPECT_TRUE(LayoutAttributes::flag(e, "visible", true));
    EXPECT_FALSE(LayoutAttributes::flag(e, "touchable", false));
    EXPECT_FALSE(LayoutAttributes::isTrue(e, "include"));
    EXPECT_EQ(LayoutAttributes::colour(e, "textColor"), 0u);
    EXPECT_EQ(LayoutAttributes::text(e, "name"), "a b");
    EXPECT_EQ(LayoutAttributes::text(e, "imageName"), "");
}
