// The test binaries' main: every test starts from a fresh process-wide world
// (no singletons, its own empty data folder, the application active, no
// registered fonts).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

#include "framework/core/SingletonTesting.h"
#include "platform/display/FontRegistry.h"
#include "platform/loop/AppLifecycle.h"
#include "support/TempDir.h"

namespace {

class FreshWorld : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        fw::resetSingletonsForTesting();
        _dir = std::make_unique<test::TempDir>();
        platform::DataDirectory::set(_dir->path());
        platform::AppLifecycle::getInstance().setActive(true);
        platform::AppLifecycle::getInstance().setPortrait(false);
        platform::FontRegistry::getInstance().clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        fw::resetSingletonsForTesting();
        _dir.reset();
    }
    std::unique_ptr<test::TempDir> _dir;
};

}  // namespace

int main(int argc, char** argv) {
    // Headless SDL also when a binary is run by hand rather than by ctest.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshWorld>().release());  // gtest owns listeners
    return RUN_ALL_TESTS();
}
