#include <gtest/gtest.h>

#include "mahjong/model/store/WinnableDealsStore.h"
#include "support/OpenStore.h"

TEST(WinnableDealsStore, OffUntilTheBooleanTrueIsStored) {
    fw::Storage& storage = *test::openStore();
    mj::WinnableDealsStore setting(storage);
    EXPECT_FALSE(setting.isOn()) << "a store from before the setting";

    // Only the boolean true is on: a damaged or hand-edited value plays the
    // plain deal rather than a guess at what was meant.
    const struct {
        fw::Value stored;
        bool on;
    } cases[] = {{true, true},     {false, false},   {"true", false},        {1, false},
                 {"ON", false},    {0, false},       {fw::Value::map(), false}, {fw::Value(), false}};
    for (const auto& c : cases) {
        storage.save("winnableDeals", c.stored);
        EXPECT_EQ(setting.isOn(), c.on) << c.stored.toText();
    }
}

TEST(WinnableDealsStore, SavesTheBooleanUnderItsKey) {
    fw::Storage& storage = *test::openStore();
    mj::WinnableDealsStore setting(storage);
    setting.save(true);
    EXPECT_EQ(storage.read("winnableDeals"), fw::Value(true));
    EXPECT_TRUE(setting.isOn());
    setting.save(false);
    EXPECT_EQ(storage.read("winnableDeals"), fw::Value(false));
    EXPECT_FALSE(setting.isOn());
}
