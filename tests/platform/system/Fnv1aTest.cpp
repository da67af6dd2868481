/*
 * Pins the hash to fixed expected values, then checks that input split into pieces or resumed from
 * a saved value hashes as it does in one pass.
 */
#include "platform/system/Fnv1a.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

using platform::Fnv1a;

// Published FNV-1a 64 values: stored file names and keys depend on them.
TEST(Fnv1a, GivesThePublishedValues) {
    struct Case {
        std::string_view text;
        std::uint64_t value;
    };
    constexpr std::array<Case, 3> CASES{{
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    }};
    // A fresh hasher for each case, because add() carries on from what was added before.
    for (const Case& c : CASES) EXPECT_EQ(Fnv1a().add(c.text).value(), c.value) << '"' << c.text << '"';
}

TEST(Fnv1a, ContinuesAcrossPiecesAndFromAStoredValue) {
    const std::uint64_t whole = Fnv1a().add("foobar").value();
    EXPECT_EQ(Fnv1a().add("foo").add("bar").value(), whole);
    // The value after "foo" is all the state needed to go on with "bar".
    EXPECT_EQ(Fnv1a(Fnv1a().add("foo").value()).add("bar").value(), whole);
    constexpr std::array<std::uint8_t, 3> bar{'b', 'a', 'r'};
    EXPECT_EQ(Fnv1a().add("foo").add(bar).value(), whole);
}

}  // namespace
