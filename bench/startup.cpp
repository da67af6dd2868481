// Start-up of the whole game to its first frame of the mode screen, and what
// an idle game screen costs.
//
//   bench_startup                      headless (software rendering, virtual time)
//   DISPLAY=:99 bench_startup          also in a window under X (Xvfb)
//
// BM_StartUpHeadless: a fresh data folder and fresh process-wide services,
// then the headless runtime, the game's entry, every start-up step and the
// first frame drawn. BM_StartUpWindowed: the same with the device runtime's
// window and its GL renderer, to the first frame presented.
// BM_IdleGameScreen*: a level in play with nothing touched, the clock ticking
// once a second; the counter cpu_percent is the process's CPU time per second
// of game time (headless: virtual seconds; windowed: real seconds of the
// device loop, and loop_thread_cpu_percent the event loop's own share, without
// a software GL driver's rasterising threads).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/HeadlessHost.h"
#include "framework/core/SingletonTesting.h"
#include "mahjong/MahjongApplication.h"
#include "mahjong/driver/ScriptDriver.h"
#include "platform/display/FontRegistry.h"
#include "platform/files/DataDirectory.h"
#include "platform/games/DesktopGamesServices.h"
#include "platform/sdl/HeadlessRuntime.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/time/Timer.h"

namespace {

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The whole process (with a software GL driver's rasterising threads), or
// only the thread of the event loop.
double processCpuSeconds() { return cpuSeconds(RUSAGE_SELF); }
double loopThreadCpuSeconds() { return cpuSeconds(RUSAGE_THREAD); }

// A new installation: an empty data folder and no process-wide service yet.
void freshInstallation() {
    static int run = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mahjong-bench-" + std::to_string(getpid()) + "-" + std::to_string(run++));
    std::filesystem::remove_all(dir);
    platform::DataDirectory::set(dir);
    fw::resetSingletonsForTesting();
    platform::FontRegistry::instance().clear();
}

// Touches go straight to the stage: the windowed benchmarks have no script
// of SDL events, only taps to reach a level.
class StageHost final : public mj::ScriptHost {
public:
    explicit StageHost(platform::Stage& stage) : _stage(stage) {}
    void advance(double) override {}
    void touch(platform::TouchPhase phase, float x, float y) override { _stage.touch({1, phase, x, y}); }
    void screenshot(const std::filesystem::path&) override {}
    void setActive(bool) override {}
    void resize(int, int) override {}
    void key(const std::string&) override {}
    int windowWidth() const override { return _stage.stageWidth(); }
    int windowHeight() const override { return _stage.stageHeight(); }
    platform::Letterbox letterbox() const override {
        return platform::Letterbox::identity(_stage.stageWidth(), _stage.stageHeight());
    }

private:
    platform::Stage& _stage;
};

// From the mode screen into a level, past the first-game tutorial.
void enterLevel(mj::ScriptDriver& driver) {
    for (const char* line : {"tap normalModeButton", "tap levelButton1", "tap buttonInfoPopupPlayButton"}) {
        auto answer = driver.execute(line);
        if (!answer || (*answer)["ok"] != true) throw std::runtime_error(std::string("cannot ") + line);
    }
}

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

// One start of the program on a runtime; members go in reverse, the game
// before its runtime.
template <class Runtime>
struct Start {
    template <class... Args>
    explicit Start(Args&&... args) : runtime(std::forward<Args>(args)...), application(runtime, services) {}
    Runtime runtime;
    platform::DesktopGamesServices services;
    mj::MahjongApplication application;
};

// Each iteration starts on a new installation; the previous run is torn
// down outside the timing.
template <class Runtime, class... Args>
void startUpToFirstFrame(benchmark::State& state, const std::function<void(Runtime&)>& untilFirstFrame,
                         Args... args) {
    std::unique_ptr<Start<Runtime>> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        freshInstallation();
        state.ResumeTiming();
        auto start = std::make_unique<Start<Runtime>>(args...);
        untilFirstFrame(start->runtime);
        benchmark::DoNotOptimize(start->application.game());
        previous = std::move(start);
    }
}

void BM_StartUpHeadless(benchmark::State& state) {
    startUpToFirstFrame<platform::HeadlessRuntime>(
        state,
        [](platform::HeadlessRuntime& runtime) {
            while (runtime.framesRendered() == 0) runtime.advance(1000.0 / 60);
        },
        1024, 768);
}
BENCHMARK(BM_StartUpHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartUpWindowed(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under Xvfb for the windowed start-up");
        return;
    }
    startUpToFirstFrame<platform::SdlRuntime>(
        state,
        [](platform::SdlRuntime& runtime) {
            while (runtime.framesRendered() == 0 && runtime.runOnce()) {
            }
        },
        platform::SdlRuntimeOptions{"Mahjong", 960, 640});
}
BENCHMARK(BM_StartUpWindowed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_IdleGameScreenHeadless(benchmark::State& state) {
    freshInstallation();
    platform::HeadlessRuntime runtime(1024, 768);
    platform::DesktopGamesServices services;
    mj::MahjongApplication application(runtime, services);
    runtime.processEvents();
    app::HeadlessHost host(runtime);
    mj::ScriptDriver driver(host, *application.stage(), *application.game());
    enterLevel(driver);
    runtime.advance(2000);
    constexpr double SECONDS = 60;
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        runtime.advance(SECONDS * 1000);
        cpu += processCpuSeconds() - before;
    }
    state.counters["cpu_percent"] = 100 * cpu / (SECONDS * double(state.iterations()));
}
BENCHMARK(BM_IdleGameScreenHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleGameScreenWindowed(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under Xvfb for the device loop");
        return;
    }
    freshInstallation();
    platform::SdlRuntime runtime({"Mahjong", 1024, 768});
    platform::DesktopGamesServices services;
    mj::MahjongApplication application(runtime, services);
    while (!application.game() && runtime.runOnce()) {
    }
    StageHost host(*application.stage());
    mj::ScriptDriver driver(host, *application.stage(), *application.game());
    enterLevel(driver);
    constexpr double SECONDS = 5;
    double cpu = 0, loopCpu = 0;
    int frames = 0;
    for (auto _ : state) {
        const int framesBefore = runtime.framesRendered();
        const double before = processCpuSeconds(), loopBefore = loopThreadCpuSeconds();
        platform::Timer end(SECONDS * 1000, [&] { runtime.quit(); });
        end.start();
        runtime.run();
        cpu += processCpuSeconds() - before;
        loopCpu += loopThreadCpuSeconds() - loopBefore;
        frames += runtime.framesRendered() - framesBefore;
    }
    state.counters["cpu_percent"] = 100 * cpu / (SECONDS * double(state.iterations()));
    state.counters["loop_thread_cpu_percent"] = 100 * loopCpu / (SECONDS * double(state.iterations()));
    state.counters["frames_per_second"] = frames / (SECONDS * double(state.iterations()));
}
BENCHMARK(BM_IdleGameScreenWindowed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
