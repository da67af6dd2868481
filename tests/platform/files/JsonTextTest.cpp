#include "platform/files/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::JsonText;

struct Case {
    nlohmann::json value;
    const char* text;
};

TEST(JsonText, WritesEveryNumberInItsShortestExactFormAndTextsAsJson) {
    const Case cases[] = {
        {8e15, "8e15"},
        {nlohmann::json(8000000000000000LL), "8e15"},
        {1e-7, "1e-7"},
        {-2.5e-300, "-2.5e-300"},
        {nlohmann::json(100000), "1e5"},
        {nlohmann::json(125), "125"},
        {nlohmann::json(-3), "-3"},
        {nlohmann::json(9007199254740993LL), "9007199254740993"},  // past a double's exact range: every digit
        {nlohmann::json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {0.1, "0.1"},
        {1e15, "1e15"},
        {123456.75, "123456.75"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {true, "true"},
        {nullptr, "null"},
        {"a\"b\\c\n\x01\x7f", R"("a\"b\\c\n\u0001)" "\x7f\""},
        {"caf\xC3\xA9 \xF0\x9F\x80\x84", "\"caf\xC3\xA9 \xF0\x9F\x80\x84\""},
        {"bad \xC3 \xED\xA0\x80 end", "\"bad \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end\""},
        {nlohmann::json::array({1, nlohmann::json::object(), "x"}), R"([1,{},"x"])"},
        {{{"b", 1}, {"a", {{"c", 2.5}}}}, R"({"a":{"c":2.5},"b":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto text = JsonText::compact(c.value, 1000);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
        // Read back, it is the same value (texts once made UTF-8).
        const auto back = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(back.is_discarded());
        if (c.value.is_number() && std::isfinite(c.value.get<double>())) {
            EXPECT_EQ(back.get<double>(), c.value.get<double>());
        }
    }
}

TEST(JsonText, StopsAtTheBound) {
    const nlohmann::json value = {{"k", std::string(90, 'x')}};
    EXPECT_TRUE(JsonText::compact(value, 98).has_value());  // {"k":"x...x"} is 98 bytes
    EXPECT_FALSE(JsonText::compact(value, 97).has_value());
}

}  // namespace
