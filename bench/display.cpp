// The display list's own cost for the game's heaviest screen: a background
// and a board of 256 tiles, each a toggle button with a body, a face and a
// shadow beneath, all from one atlas.
//
//   BM_DisplayListFrame/null      walking the tree and building vertices, into a
//                                 renderer that only counts (the display list's share)
//   BM_DisplayListFrame/software  the same frame through the SDL software renderer
//   BM_HitTest                    finding the tile under a touch
//   BM_TapTile                    a whole tap on a tile: two touches, the toggle, the event
//   BM_ClockTick/tiles            a clock's tick over a board of 16 or 256 tiles, into a
//                                 renderer that keeps its last frame: the display list's
//                                 share (record, compare, replay the changed area)
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/ToggleButton.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using namespace platform;

class CountingRenderer : public Renderer {
public:
    explicit CountingRenderer(bool keepsFrames = false) : _keepsFrames(keepsFrames) {}
    bool keepsLastFrame() const override { return _keepsFrames; }
    TextureHandle createTexture(std::shared_ptr<const Image>) override { return ++_next; }
    void destroyTexture(TextureHandle) override {}
    int width() const override { return 1024; }
    int height() const override { return 768; }
    void beginFrame(Color) override { _draws = 0; }
    void drawTriangles(TextureHandle, std::span<const Vertex> v, std::span<const int>) override {
        ++_draws;
        benchmark::DoNotOptimize(v.data());
    }
    void endFrame() override { _last = _draws; }
    int drawCallsLastFrame() const override { return _last; }

private:
    bool _keepsFrames;
    TextureHandle _next = 0;
    int _draws = 0, _last = 0;
};

// Pixels follow from the arguments alone, so runs draw the same picture. The casts wrap at 256:
// with seed 11, x = 37 gives red 270, stored as 14.
std::shared_ptr<Image> pattern(int w, int h, unsigned seed) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->setPixel(x, y, Color{std::uint8_t(x * 7 + seed), std::uint8_t(y * 5), std::uint8_t((x ^ y) + seed), 255});
    return image;
}

struct Board {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
    std::shared_ptr<Container> tiles = std::make_shared<Container>();

    explicit Board(int count = 256) {
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromImage(pattern(512, 512, 11)));
        atlas->addRegion("shadow", {0, 0, 58, 72});
        atlas->addRegion("body", {60, 0, 58, 72});
        for (int f = 0; f < 42; ++f) atlas->addRegion("face" + std::to_string(f), {double(f % 8) * 60, 80 + double(f / 8) * 72, 58, 72});
        stage->addChild(std::make_shared<Picture>(Texture::fromImage(pattern(1024, 768, 3))));
        stage->addChild(tiles);
        tiles->setPosition(50, 60);
        tiles->setScale(1.1);
        int n = 0;
        for (int layer = 0; layer < 2; ++layer)
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 16 && n < count; ++col, ++n) {
                    auto tile = std::make_shared<ToggleButton>();
                    auto shadow = std::make_shared<Picture>(atlas->getTexture("shadow"));
                    shadow->setPosition(4, 4);
                    shadow->setAlpha(0.4);
                    tile->addChild(shadow);
                    tile->setDefaultSkin(std::make_shared<Picture>(atlas->getTexture("body")));
                    tile->setDefaultIcon(std::make_shared<Picture>(atlas->getTexture("face" + std::to_string(n % 42))));
                    tile->setIsToggle(true);
                    tile->setPosition(col * 54 - layer * 4, row * 67 - layer * 5);
                    tiles->addChild(tile);
                }
    }
};

void BM_DisplayListFrame_null(benchmark::State& state) {
    Board board;
    CountingRenderer renderer;
    for (auto _ : state) {
        // Nothing in the scene moves between iterations, so the stage is told of a change before
        // each render.
        board.stage->markChanged();
        board.stage->render(renderer);
    }
    state.counters["draws/frame"] = renderer.drawCallsLastFrame();
}
BENCHMARK(BM_DisplayListFrame_null)->Name("BM_DisplayListFrame/null")->Unit(benchmark::kMicrosecond);

void BM_DisplayListFrame_software(benchmark::State& state) {
    Board board;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends this wrapper before the SDL renderer it was given is destroyed; the
        // surface, which that renderer draws into, is freed last.
        SdlRenderer renderer(sdl);
        for (auto _ : state) {
            board.stage->markChanged();
            board.stage->render(renderer);
        }
        state.counters["draws/frame"] = renderer.drawCallsLastFrame();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DisplayListFrame_software)->Name("BM_DisplayListFrame/software")->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state) {
    Board board;
    double x = 0;
    for (auto _ : state) {
        // Varies the point so that different columns are hit: 37, 74 and so on to 925, then a
        // repeating run from 60 to 911. The y of 300 stays within the fourth row of tiles.
        x = x > 900 ? 60 : x + 37;
        benchmark::DoNotOptimize(board.stage->hitTest({x, 300}));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_TapTile(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        // In the container's coordinates the point is about (409, 218), inside the upper layer's
        // tile at row 3, column 7. Its toggle state is not reset between iterations.
        board.stage->touch({1, TouchPhase::Began, 500, 300});
        board.stage->touch({1, TouchPhase::Ended, 500, 300});
    }
}
BENCHMARK(BM_TapTile)->Unit(benchmark::kMicrosecond);

void BM_ClockTick(benchmark::State& state) {
    Board board(int(state.range(0)));
    auto bar = std::make_shared<Container>();
    auto clock = std::make_shared<TextField>(120, 30, "00:00", "NoSuchFont", 24, Color::rgb(0xffffff));
    bar->addChild(clock);
    bar->setPosition(880, 10);
    board.stage->addChild(bar);
    CountingRenderer renderer(true);
    board.stage->render(renderer);
    int second = 0;
    for (auto _ : state) {
        ++second;
        clock->setText(std::string(1, char('0' + second / 10 % 6)) + char('0' + second % 10) + ":00");
        board.stage->render(renderer);
    }
    state.counters["draws/frame"] = renderer.drawCallsLastFrame();
}
// A fixed count, so that callgrind's instructions divide into ticks.
BENCHMARK(BM_ClockTick)->ArgName("tiles")->Arg(16)->Arg(256)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
