/*
 * Checks the writing of JSON numbers and strings against exact expected texts, then gives each
 * result to nlohmann::json as an independent reader. Both tests walk a table of cases and append
 * to a fresh string each time. SCOPED_TRACE names the case when one fails.
 */
#include "platform/files/JsonText.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

namespace {

using platform::JsonText;

// The shorter of the plain and exponent forms is expected: 1000 takes four characters and 1e3 only
// three.
TEST(JsonText, WritesEveryNumberInItsShortestExactForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {8e15, "8e15"},
        {125, "125"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {120, "120"},
        {1000, "1e3"},
        {123000, "123000"},  // a tie with 1.23e5: plain
        {1230000, "1.23e6"},
        {9007199254740993.0, "9007199254740992"},
        {1e21, "1e21"},
        {0.1, "0.1"},
        {0.001, "1e-3"},
        {0.0123, "0.0123"},
        {123456.75, "123456.75"},
        {1e-7, "1e-7"},
        {-2.5e-300, "-2.5e-300"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e308"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text;
        JsonText::appendNumber(text, c.value);
        EXPECT_EQ(text, c.text);
        const auto back = nlohmann::json::parse(text);
        // Infinity and NaN are written as null, so they have no number to compare. Minus zero
        // passes because -0.0 == 0.
        if (!back.is_null()) {
            EXPECT_EQ(back.get<double>(), c.value);
        }
    }
}

TEST(JsonText, WritesTextsAsJsonWithReplacementCharactersForWhatIsNotUtf8) {
    struct Case {
        const char* text;
        const char* json;
    } cases[] = {
        {"a\"b\\c\n\x01\x7f", R"("a\"b\\c\n\u0001)" "\x7f\""},
        {"caf\xC3\xA9 \xF0\x9F\x80\x84", "\"caf\xC3\xA9 \xF0\x9F\x80\x84\""},
        {"bad \xC3 \xED\xA0\x80 end", "\"bad \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end\""},
        {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string json;
        JsonText::appendText(json, c.text);
        EXPECT_EQ(json, c.json);
        // The parser refuses invalid UTF-8, so a raw bad byte left in the text would fail here.
        EXPECT_FALSE(nlohmann::json::parse(json, nullptr, false).is_discarded());
    }
}

}  // namespace
