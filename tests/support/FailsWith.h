#pragma once
// "This call fails with this error text":
//   EXPECT_TRUE(test::failsWith<std::logic_error>([&] { store.read("x"); }, "Storage error: call init() first"));
// An error of another type is not caught and fails the test as it is.

#include <gtest/gtest.h>

#include <exception>
#include <string_view>

namespace test {

template <class Error = std::exception, class Call>
testing::AssertionResult failsWith(Call&& call, std::string_view message) {
    try {
        call();
    } catch (const Error& e) {
        if (message == e.what()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "failed with \"" << e.what() << "\", expected \"" << message << "\"";
    }
    return testing::AssertionFailure() << "no error, expected \"" << message << "\"";
}

}  // namespace test
