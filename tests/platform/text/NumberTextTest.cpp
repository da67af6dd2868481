/*
 * Checks conversion between doubles and text in both directions. Two tables fix the exact output
 * of the two written forms and the inputs the parser takes or refuses, and a run over random bit
 * patterns then confirms that both forms read back as the same value.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using platform::NumberText;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// The shortest form takes plain or exponent notation, whichever has fewer characters: 1e15 becomes
// "1e+15", while 0.001 ties at five and stays plain. The ECMAScript form goes by size instead,
// staying plain from 1e-6 up to but not including 1e21, and drops the sign of zero.
TEST(NumberText, WritesTheShortestTextInEachForm) {
    struct Case {
        double value;
        const char* shortest;
        const char* ecmaScript;
    };
    const Case cases[] = {
        {0.0, "0", "0"},
        {-0.0, "-0", "0"},
        {0.1, "0.1", "0.1"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
        {-1.5, "-1.5", "-1.5"},
        {100, "100", "100"},
        {123456789012345680000.0, "123456789012345683968", "123456789012345680000"},
        {1e21, "1e+21", "1e+21"},
        {1e22, "1e+22", "1e+22"},
        {1e-6, "1e-06", "0.000001"},
        {1e-7, "1e-07", "1e-7"},
        {1.5e-7, "1.5e-07", "1.5e-7"},
        {0.001, "0.001", "0.001"},
        {1e15, "1e+15", "1000000000000000"},
        {1234e10, "1.234e+13", "12340000000000"},
        // Written out in full, every digit of the exact value.
        {395933743338133782528.0, "395933743338133782528", "395933743338133800000"},
        {1e23, "1e+23", "1e+23"},
        {5e-324, "5e-324", "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308"},
        {inf, "inf", "Infinity"},
        {-inf, "-inf", "-Infinity"},
        {std::nan(""), "nan", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::shortest(c.value), c.shortest) << c.shortest;
        EXPECT_EQ(NumberText::ecmaScript(c.value), c.ecmaScript) << c.shortest;
    }
}

TEST(NumberText, ReadsDecimalTextExactlyAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // 9007199254740993 is 2^53 + 1, midway between two doubles, and goes to the even one, ...992;
    // a tiny fraction more tips it to ...994. Numbers too large become infinity, yet the word
    // "inf" is refused.
    const Case cases[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"12", 12},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"25e-1", 2.5},
        {"0.30000000000000004", 0.1 + 0.2},
        // Halfway between two doubles, decided by the digits far out.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.000000000000001", 9007199254740994.0},
        {"2.2250738585072011e-308", 2.225073858507201e-308},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0},
        {"1e99999999999999999999", inf},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"12px", std::nullopt},
    };
    for (const auto& c : cases) {
        auto value = NumberText::parse(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        // Both sides are empty here, a refusal as expected, so there is no value to compare.
        if (!value) continue;
        EXPECT_EQ(*value, *c.value) << c.text;
        // -0.0 == 0.0 holds, so only the sign bit shows whether "-0" kept its sign.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.text;
    }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameDouble) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937_64 bits(13);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t pattern = bits();
        double value = 0;
        static_assert(sizeof value == sizeof pattern);
        // Copying raw bits reaches every exponent, including subnormals, which a uniform range of
        // values would hardly touch.
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaN are skipped because the parser refuses their text.
        if (!std::isfinite(value)) continue;
        for (const std::string& text : {NumberText::shortest(value), NumberText::ecmaScript(value)}) {
            auto back = NumberText::parse(text);
            ASSERT_TRUE(back) << text;
            ASSERT_EQ(*back, value) << text;
        }
    }
}

}  // namespace
