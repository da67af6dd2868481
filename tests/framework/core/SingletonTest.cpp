/*
 * Checks that a class derived from the singleton template hands out one shared object, refuses
 * direct construction and starts each test anew, and that an operating system string is judged by
 * its prefix. The singleton tests share Counter, so the last of them depends on the reset between
 * tests and does no set-up of its own.
 */
#include <gtest/gtest.h>

#include "framework/core/Singleton.h"
#include "framework/core/Value.h"
#include "framework/util/ApplicationUtility.h"
#include "support/FailsWith.h"

namespace {

class Counter : public fw::Singleton<Counter> {
public:
    static constexpr const char* CLASS_NAME = "Counter";
    int value = 0;
};

}  // namespace

TEST(Singleton, GetInstanceReturnsOneSharedObject) {
    Counter::getInstance().value = 7;
    EXPECT_EQ(&Counter::getInstance(), &Counter::getInstance());
    EXPECT_EQ(Counter::getInstance().value, 7);
}

TEST(Singleton, DirectConstructionRaisesTheInstantiationError) {
    EXPECT_TRUE(test::failsWith([&] { Counter c; },
        "Error: Instantiation failed: Use Counter.getInstance() instead of new."));
    // Also after an instance exists.
    Counter::getInstance();
    // The refusal must not depend on whether getInstance() has already run.
    EXPECT_THROW({ Counter again; }, std::logic_error);
}

TEST(Singleton, EachTestStartsWithAFreshInstance) {
    // The previous test set 7; the test listener resets singletons.
    EXPECT_EQ(Counter::getInstance().value, 0);
}

TEST(ApplicationUtility, ReadsTheOperatingSystemPrefix) {
    EXPECT_TRUE(fw::ApplicationUtility::isAndroid("AND 14"));
    EXPECT_FALSE(fw::ApplicationUtility::isIOS("AND 14"));
    EXPECT_TRUE(fw::ApplicationUtility::isIOS("IOS 17.2"));
    EXPECT_FALSE(fw::ApplicationUtility::isAndroid("LNX 6.1"));
    // A string shorter than the prefix must give false.
    EXPECT_FALSE(fw::ApplicationUtility::isAndroid("AN"));
    // This suite runs on a desktop.
    EXPECT_FALSE(fw::ApplicationUtility::isMobile());
}
