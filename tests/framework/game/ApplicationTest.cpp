/*
 * Follows an application from construction through start, pause, resume and resize on a headless
 * runtime. Construction only queues the work; processing the runtime's events then creates the
 * stage and the root and calls the hooks. A root that logs its calls, together with hooks that
 * write to the same log, makes the order visible. Activation and size changes are driven through
 * the shared lifecycle object.
 */
#include "framework/game/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/AppLifecycle.h"
#include "platform/sdl/HeadlessRuntime.h"

namespace {

using State = fw::Application::State;

// Serves both as a display object and as the game to start, which is the combination the
// application demands of its root.
struct Root : platform::Container, fw::GameInstantiation {
    std::vector<std::string>& log;
    explicit Root(std::vector<std::string>& l) : log(l) {}
    void build() override { log.push_back("build"); }
    void start(std::function<void()> callback) override {
        // A non-null stage means the root was already attached when start() ran, so the log
        // records the order of attaching and starting too.
        log.push_back(stage() ? "start on stage" : "start off stage");
        // An empty std::function would throw when called, so the callback counts as optional.
        if (callback) callback();
    }
    GameInstantiation& withReportStorage(std::shared_ptr<fw::ReportStorage>) override { return *this; }
    GameInstantiation& withConnectivityService(std::shared_ptr<fw::ConnectivityService>) override { return *this; }
};

struct ApplicationTest : ::testing::Test {
    // Declared before any application is made, so the runtime and the log outlive the objects that
    // hold references to them.
    platform::HeadlessRuntime runtime{800, 600};
    std::vector<std::string> log;

    std::unique_ptr<fw::Application> make() {
        return std::make_unique<fw::Application>(
            runtime, platform::Rectangle{0, 0, 800, 600}, std::make_shared<platform::Image>(4, 4),
            [this] { return std::make_shared<Root>(log); },
            [this](fw::GameInstantiation&) { log.push_back("pre"); },
            [this](fw::GameInstantiation&) { log.push_back("post"); });
    }
};

TEST_F(ApplicationTest, StartsTheLayerThenRunsHooksBuildAndStartInOneGo) {
    auto app = make();
    EXPECT_EQ(app->state(), State::Starting);
    // Until the event loop has run there is no stage to ask for a size.
    EXPECT_EQ(app->stage(), nullptr);

    runtime.processEvents();
    EXPECT_EQ(app->state(), State::Running);
    // One single pass over the events must produce all four entries, with the root attached before
    // start().
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "build", "post", "start on stage"}));
    ASSERT_NE(app->stage(), nullptr);
    EXPECT_EQ(app->stage()->stageWidth(), 800);
    EXPECT_EQ(app->stage()->stageHeight(), 600);
    EXPECT_EQ(app->stage()->numChildren(), 1);
    EXPECT_NE(app->root(), nullptr);
    EXPECT_TRUE(runtime.framesRunning());
}

TEST_F(ApplicationTest, DeactivationStopsTheFramesUntilActivation) {
    auto app = make();
    runtime.processEvents();
    auto& lifecycle = platform::AppLifecycle::getInstance();

    lifecycle.setActive(false);
    EXPECT_EQ(app->state(), State::Paused);
    EXPECT_FALSE(runtime.framesRunning());
    lifecycle.setActive(true);
    EXPECT_EQ(app->state(), State::Running);
    EXPECT_TRUE(runtime.framesRunning());

    // Again, to see that the activate listener came back with the second
    // deactivation and went with the activation.
    lifecycle.setActive(false);
    EXPECT_FALSE(runtime.framesRunning());
    lifecycle.setActive(true);
    EXPECT_TRUE(runtime.framesRunning());
}

TEST_F(ApplicationTest, TheStageFollowsTheDevicesSize) {
    auto app = make();
    runtime.processEvents();
    // The new size arrives through the lifecycle object, not through the rectangle given at
    // construction.
    platform::AppLifecycle::getInstance().resized(1024, 768);
    EXPECT_EQ(app->stage()->stageWidth(), 1024);
    EXPECT_EQ(app->stage()->stageHeight(), 768);
}

TEST_F(ApplicationTest, NothingHappensWhenTheApplicationIsGoneBeforeTheLoopRuns) {
    // Destroys the application while its start is still queued; the queued work must then do
    // nothing instead of reaching a dead object.
    make().reset();
    runtime.processEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(ApplicationTest, ARootThatIsNoGameInstantiationIsRefused) {
    // The constructor accepts the factory unchecked, because the root is not created until the
    // events are processed. That is why the exception is expected from processEvents().
    fw::Application app(runtime, {0, 0, 800, 600}, nullptr, [] { return std::make_shared<platform::Container>(); });
    EXPECT_THROW(runtime.processEvents(), std::logic_error);
}

}  // namespace
