// A frame of the game's heaviest kind: a background and 256 tiles of three
// quads each (shadow, body, face), all tiles from one atlas, drawn the way
// the display list draws them (one drawTriangles per quad).
//
//   bench_render                       the software path (headless)
//   DISPLAY=:99 bench_render           also the GPU path, in a window under X
//
// Counters: draw calls per frame. BM_GpuFrame/submit's CPU column is the loop
// thread's cost of building and submitting a frame; BM_GpuFrame/synced waits
// for the frame to be finished (with a software GL driver that includes the
// rasterising). BM_IdleLoop runs the device loop for a second with a still
// scene and reports the process's CPU time and the frames drawn.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/time/Timer.h"

namespace {

using platform::Color;
using platform::Vertex;

std::shared_ptr<platform::Image> pattern(int w, int h, unsigned seed) {
    auto image = std::make_shared<platform::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->setPixel(x, y, Color{std::uint8_t(x * 7 + seed), std::uint8_t(y * 5), std::uint8_t((x ^ y) + seed),
                                        std::uint8_t(x % 64 < 4 ? 128 : 255)});
    return image;
}

class TileFrame : public platform::Scene {
public:
    explicit TileFrame(platform::Renderer& r)
        : _atlas(r.createTexture(pattern(512, 512, 11))), _background(r.createTexture(pattern(1024, 768, 3))) {}

    void touch(const platform::Touch&) override {}
    void advanceTime(double) override {}
    bool needsRedraw() const override { return false; }

    void render(platform::Renderer& r) override {
        r.beginFrame(Color::rgb(0x336633));
        float sw = float(r.width()), sh = float(r.height());
        quad(r, _background, 0, 0, sw, sh, 0, 0, 1, 1);
        // 256 tiles: two layers of 8 × 16, the upper one offset, scaled to the stage.
        float s = sh / 768, tw = 58 * s, th = 72 * s;
        int n = 0;
        for (int layer = 0; layer < 2; ++layer)
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 16; ++col, ++n) {
                    float x = 40 * s + col * tw * 0.98f - layer * 6 * s, y = 60 * s + row * th * 0.98f - layer * 8 * s;
                    quad(r, _atlas, x + 4 * s, y + 4 * s, tw, th, 0, 0, 0.11f, 0.14f, 96);  // shadow
                    quad(r, _atlas, x, y, tw, th, 0.12f, 0, 0.23f, 0.14f);                  // body
                    float fu = (n % 8) * 0.1f, fv = 0.2f + (n / 8 % 6) * 0.12f;
                    quad(r, _atlas, x + 6 * s, y + 6 * s, tw - 12 * s, th - 14 * s, fu, fv, fu + 0.09f, fv + 0.11f);
                }
        r.endFrame();
    }

private:
    static void quad(platform::Renderer& r, platform::TextureHandle t, float x, float y, float w, float h, float u0,
                     float v0, float u1, float v1, std::uint8_t alpha = 255) {
        Color c{255, 255, 255, alpha};
        const Vertex v[4] = {{x, y, u0, v0, c}, {x + w, y, u1, v0, c}, {x + w, y + h, u1, v1, c}, {x, y + h, u0, v1, c}};
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        r.drawTriangles(t, v, indices);
    }

    platform::TextureHandle _atlas, _background;
};

void BM_SoftwareFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(state.range(0)), int(state.range(1)), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        platform::SdlRenderer renderer(sdl);
        TileFrame frame(renderer);
        for (auto _ : state) frame.render(renderer);
        state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

std::unique_ptr<platform::SdlRuntime> gpuWindow() {
    platform::SdlRuntimeOptions options;
    options.width = 1920, options.height = 1080;
    return std::make_unique<platform::SdlRuntime>(options);
}

void BM_GpuFrame(benchmark::State& state, bool synced) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under Xvfb for the GPU path");
        return;
    }
    auto runtime = gpuWindow();
    platform::SdlRenderer& renderer = runtime->sdlRenderer();
    TileFrame frame(renderer);
    std::uint32_t pixel = 0;
    for (auto _ : state) {
        frame.render(renderer);
        if (synced) {
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        }
    }
    benchmark::DoNotOptimize(pixel);
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.SetLabel(renderer.driverName());
}
BENCHMARK_CAPTURE(BM_GpuFrame, submit, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GpuFrame, synced, true)->Unit(benchmark::kMillisecond);

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 +
           usage.ru_stime.tv_usec / 1e3;
}

void BM_IdleLoop(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under Xvfb for the device loop");
        return;
    }
    auto runtime = gpuWindow();
    TileFrame frame(runtime->sdlRenderer());
    runtime->setScene(&frame);
    // Let the first frame be drawn, then measure a still second with the
    // game's one-second clock ticking.
    platform::Timer settle(200, [&] { runtime->quit(); });
    settle.start();
    runtime->run();
    settle.stop();
    int framesBefore = runtime->framesRendered();
    int ticks = 0;
    platform::Timer clock(100, [&] {
        if (++ticks == 10) runtime->quit();
    });
    for (auto _ : state) {
        double cpu = processCpuMs();
        clock.start();
        runtime->run();
        clock.stop();
        state.counters["process_cpu_ms_per_s"] = processCpuMs() - cpu;
    }
    state.counters["frames_drawn"] = runtime->framesRendered() - framesBefore;
}
BENCHMARK(BM_IdleLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
