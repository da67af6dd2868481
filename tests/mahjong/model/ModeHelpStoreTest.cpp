#include <gtest/gtest.h>

#include "mahjong/model/store/ModeHelpStore.h"
#include "support/OpenStore.h"

TEST(ModeHelpStore, KeepsEachModeOnItsOwnAndOnlyTheBooleanTrueCounts) {
    fw::Storage& storage = *test::openStore();
    mj::ModeHelpStore help(storage);
    EXPECT_FALSE(help.wasShown("RACE")) << "a store from before the help opened by itself";
    help.markShown("RACE");
    help.markShown("MEMORY");
    EXPECT_TRUE(help.wasShown("RACE"));
    EXPECT_TRUE(help.wasShown("MEMORY"));
    EXPECT_FALSE(help.wasShown("CHASE"));
    EXPECT_EQ(storage.read("modeHelpShown"), fw::Value::map({{"MEMORY", true}, {"RACE", true}}));

    // A damaged value shows the help once more rather than never; marking
    // a mode then writes a well-formed map again.
    for (const fw::Value& damaged : {fw::Value("RACE"), fw::Value(1), fw::Value::map({{"RACE", "yes"}})}) {
        storage.save("modeHelpShown", damaged);
        EXPECT_FALSE(help.wasShown("RACE")) << damaged.toText();
    }
    help.markShown("CHASE");
    EXPECT_TRUE(help.wasShown("CHASE"));
    EXPECT_FALSE(help.wasShown("RACE"));
}
