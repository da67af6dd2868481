/*
 * Pins down how the variant-like value type stores, shares and converts its contents. Strict
 * accessors throw on a wrong form, while the lenient conversions fall back to a default.
 */
#include <gtest/gtest.h>

#include "framework/core/Value.h"

namespace {
struct Widget : fw::ValueObject {
    int size = 0;
    explicit Widget(int s) : size(s) {}
};
}  // namespace

TEST(Value, CarriesEachFormAndRejectsAWrongOne) {
    EXPECT_TRUE(fw::Value().isNone());
    EXPECT_TRUE(fw::Value(false).isBool());
    EXPECT_EQ(fw::Value(3).asNumber(), 3.0);
    EXPECT_EQ(fw::Value("x").asText(), "x");
    EXPECT_THROW((void)fw::Value("x").asNumber(), std::bad_variant_access);

    fw::Value w = fw::Value::object(Widget(5));
    EXPECT_TRUE(w.isObject<Widget>());
    EXPECT_EQ(w.as<Widget>().size, 5);
    EXPECT_FALSE(fw::Value(1).isObject<Widget>());
}

TEST(Value, MapsAreSharedNotCopied) {
    fw::Value a = fw::Value::map();
    fw::Value b = a;
    (*b.asMap())["k"] = 1;
    // Copying a map value copies the handle, so the key written through b is visible through a.
    EXPECT_EQ(a.get("k"), fw::Value(1));
    EXPECT_TRUE(a.get("absent").isNone());
}

TEST(Value, LenientNumberAndTextConversions) {
    EXPECT_EQ(fw::Value().toNumber(), 0);
    EXPECT_EQ(fw::Value("12.5").toNumber(), 12.5);
    // One trailing letter spoils the whole text: the result is 0, not the leading 12.
    EXPECT_EQ(fw::Value("12x").toNumber(), 0);
    EXPECT_EQ(fw::Value(3.0).toText(), "3");
    EXPECT_EQ(fw::Value(2.5).toText(), "2.5");
    EXPECT_EQ(fw::Value(-0.1).toText(), "-0.1");
}
