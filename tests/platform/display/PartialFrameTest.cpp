// Frames that redraw only what changed, through the real software renderer:
// after every kind of change the picture must equal a whole frame of the
// same stage, pixel for pixel, while redrawing less than the whole.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>

#include "DisplayFixtures.h"
#include "support/RedrawEverything.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/loop/Letterbox.h"
#include "platform/sdl/SdlRenderer.h"

using namespace platform;

namespace {

// A picture whose every pixel differs, so any misplaced sampling shows.
std::shared_ptr<Image> patternedImage(int w, int h) {
    auto image = std::make_shared<Image>(w, h);
    // The casts wrap at 256: x = 37 gives 259, stored as 3. As 7 and 5 share no factor with 256, a
    // channel takes the same value again only 256 pixels further on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->setPixel(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 5), 90, 255});
    return image;
}

std::shared_ptr<Texture> patterned(int w, int h) { return Texture::fromImage(patternedImage(w, h)); }

// Owns an SDL surface, the software renderer that draws into it and the SdlRenderer under test,
// which draws through that one. Redrawing by areas is switched on from the start.
class SurfaceRenderer {
public:
    SurfaceRenderer(int w, int h) {
        make(w, h);
        renderer = std::make_unique<SdlRenderer>(_sdl);
        renderer->setRedrawsAreas(true);
    }
    ~SurfaceRenderer() {
        // The SdlRenderer draws through _sdl, so it goes first, then _sdl, and last the surface
        // _sdl draws into.
        renderer.reset();
        release();
    }
    // The output takes a new size, as a window's surface does when resized.
    void resize(int w, int h, const Letterbox& letterbox) {
        // make overwrites both members, so the old pair is kept here and destroyed only after
        // retarget has moved the renderer to the new one.
        SDL_Surface* oldSurface = _surface;
        SDL_Renderer* oldSdl = _sdl;
        make(w, h);
        renderer->retarget(_sdl);
        renderer->setRedrawsAreas(true);
        renderer->setLetterbox(letterbox);
        SDL_DestroyRenderer(oldSdl);
        SDL_FreeSurface(oldSurface);
    }
    std::unique_ptr<SdlRenderer> renderer;

private:
    void make(int w, int h) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // Without a surface the renderer stays null too, so the one check below catches either
        // failure, and SDL_GetError still holds the message of the call that failed.
        _sdl = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (!_sdl) throw std::runtime_error(SDL_GetError());
    }
    void release() {
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
    }
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
};

bool samePixels(const Image& a, const Image& b) { return a.width == b.width && a.height == b.height && a.rgba == b.rgba; }

// One step of a scenario: the text names it in failure messages, and make applies it to the scene.
// A list may be run more than once, so make must still change something on a second run.
struct Change {
    const char* change;
    std::function<void()> make;
};

// After each change the stage is drawn as areas (what did not change copied
// from the frame before), then again whole with every object drawn anew: the
// two must be alike, pixel for pixel, and the areas must be less than the whole.
void expectAreasLikeWholeFrames(Stage& stage, SdlRenderer& renderer, std::span<const Change> changes) {
    const double whole = double(stage.stageWidth()) * stage.stageHeight();
    for (const auto& step : changes) {
        SCOPED_TRACE(step.change);
        step.make();
        stage.render(renderer);
        ASSERT_FALSE(stage.lastRedrawnAreas().empty());
        double redrawn = 0;
        for (const Rectangle& r : stage.lastRedrawnAreas()) redrawn += r.width * r.height;
        EXPECT_LT(redrawn, 0.5 * whole);
        Image partial = renderer.readPixels();
        renderer.forgetLastFrame();
        test::redrawEverything(stage);
        stage.render(renderer);
        EXPECT_TRUE(samePixels(partial, renderer.readPixels()));
    }
}

}  // namespace

TEST(PartialFrameTest, EveryKindOfChangeRedrawsOnlyItsAreasAndLooksLikeAWholeFrame) {
    SurfaceRenderer output(320, 240);
    SdlRenderer& renderer = *output.renderer;
    auto stage = std::make_shared<Stage>(320, 240, Color::rgb(0x204060));
    // Scaled, hanging over the stage's edges, and cut by every changed area.
    auto back = std::make_shared<Picture>(patterned(300, 200));
    back->setScale(1.37);
    back->setPosition(-23.3, -17.6);
    auto scaled = std::make_shared<Picture>(patterned(40, 40));
    scaled->setScale(0.73);
    scaled->setPosition(100.4, 60.2);
    auto a = std::make_shared<Picture>(patterned(40, 30));
    a->setPosition(20, 20);
    auto b = std::make_shared<Picture>(test::solidTexture(30, 30, {250, 10, 10, 200}));
    b->setPosition(40, 30);
    auto panel = std::make_shared<Scale9Image>(patterned(18, 18), Rectangle{4, 4, 10, 10});
    panel->setPosition(150, 100);
    panel->setSize(90, 50);
    auto text = std::make_shared<TextField>(120, 30, "12:34", "NoSuchFont", 24, Color::rgb(0xffffff));
    text->setPosition(180, 10);
    for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{back, scaled, a, b, panel, text}) stage->addChild(o);
    stage->render(renderer);

    auto c = std::make_shared<Picture>(patterned(25, 25));
    c->setPosition(100, 150);
    // Nested, so that unchanged subtrees are copied from the frame before.
    auto group = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto d = std::make_shared<Picture>(patterned(20, 20));
    auto e = std::make_shared<Picture>(test::solidTexture(15, 15, {10, 200, 30, 255}));
    e->setPosition(30, 5);
    inner->addChild(d);
    inner->addChild(e);
    group->addChild(inner);
    group->setPosition(230, 150);
    const Change cases[] = {
        {"a group is added", [&] { stage->addChild(group); }},
        {"a picture deep inside it moves", [&] { d->setPosition(3.5, 12); }},
        {"one inside is hidden", [&] { e->setVisible(false); }},
        {"it moves while hidden and its sibling fades", [&] { e->setPosition(40, 20), d->setAlpha(0.6); }},
        {"it shows again where it went", [&] { e->setVisible(true); }},
        {"the group moves, its insides unchanged", [&] { group->setPosition(240.5, 140.25); }},
        {"the group fades", [&] { group->setAlpha(0.7); }},
        {"a picture leaves it, changes off the stage and comes back", [&] {
             inner->removeChild(*d);
             d->setPosition(0, 30);
             inner->addChild(d);
         }},
        {"a text changes", [&] { text->setText("12:35"); }},
        {"a small picture changes over part of a scaled one", [&] { c->setPosition(110, 70), stage->addChild(c); }},
        {"it goes again", [&] { stage->removeChild(*c), c->setPosition(100, 150); }},
        {"a picture moves under another", [&] { a->setPosition(33.5, 27.25); }},
        {"a picture fades", [&] { b->setAlpha(0.4); }},
        {"a picture turns", [&] { b->setRotation(0.3); }},
        {"a nine-slice grows", [&] { panel->setSize(110, 60); }},
        {"an object is added", [&] { stage->addChild(c); }},
        {"two overlapping objects swap places", [&] { stage->setChildIndex(*b, 1); }},
        {"an object is hidden", [&] { panel->setVisible(false); }},
        {"an object is removed", [&] { stage->removeChild(*c); }},
        {"two far apart change at once", [&] { a->setAlpha(0.5), text->setText("00:00"); }},
    };
    expectAreasLikeWholeFrames(*stage, renderer, cases);
    stage->markChanged();
    stage->render(renderer);
    EXPECT_TRUE(stage->lastRedrawnAreas().empty()) << "nothing differed, nothing is drawn";
}

TEST(PartialFrameTest, RenderersWithoutAKeptFrameAlwaysDrawWholeFrames) {
    test::RecordingRenderer renderer;
    renderer.w = 200, renderer.h = 100;
    auto stage = std::make_shared<Stage>(200, 100);
    auto a = std::make_shared<Picture>(test::solidTexture(10, 10));
    stage->addChild(a);
    stage->render(renderer);
    a->setX(50);
    stage->render(renderer);
    // Moving a 10 by 10 picture touches two small areas at most, yet one area as large as the
    // stage is expected, because this renderer keeps no frame to draw over.
    ASSERT_EQ(stage->lastRedrawnAreas().size(), 1u);
    EXPECT_EQ(stage->lastRedrawnAreas()[0], (Rectangle{0, 0, 200, 100}));
    EXPECT_EQ(renderer.draws.size(), 1u);
}

// Large scaled pictures are kept scaled for the areas: over the output's
// edge, inside the stage, and cut by the stage's edge against the bars, at
// fractional scales, before and after the output changes size.
TEST(PartialFrameTest, AreasOverLargeScaledPicturesLookLikeWholeFramesAtAnyScale) {
    SurfaceRenderer output(350, 233);
    SdlRenderer& renderer = *output.renderer;
    renderer.setLetterbox(Letterbox::fit(320, 240, 350, 233));  // bars left and right
    auto stage = std::make_shared<Stage>(320, 240, Color::rgb(0x204060));
    auto back = std::make_shared<Picture>(patterned(400, 300));
    back->setScale(1.13);
    back->setPosition(-30.7, -21.3);
    back->setShownInBars(true);
    auto inside = std::make_shared<Picture>(patterned(150, 100));
    inside->setScale(1.29);
    inside->setPosition(60.3, 40.6);
    inside->setAlpha(0.8);
    auto cut = std::make_shared<Picture>(patterned(120, 80));
    cut->setScale(0.83);
    cut->setPosition(-13.3, 150.5);
    auto text = std::make_shared<TextField>(120, 30, "12:34", "NoSuchFont", 24, Color::rgb(0xffffff));
    text->setPosition(190, 5);
    for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{back, inside, cut, text}) stage->addChild(o);
    stage->render(renderer);
    // The bars show the background scaled to cover the output (every pixel
    // of the pattern is 90 blue), not black.
    const Image first = renderer.readPixels();
    EXPECT_EQ(first.pixel(1, 116).b, 90);
    EXPECT_EQ(first.pixel(348, 116).b, 90);

    auto small = std::make_shared<Picture>(patterned(20, 16));
    small->setScale(0.9);
    bool resized = false;
    const Change changes[] = {
        {"a text changes over the background", [&] { text->setText(resized ? "12:36" : "12:35"); }},
        {"a picture appears in the corner of the stage", [&] { small->setPosition(0.5, 0.25), stage->addChild(small); }},
        {"it moves to the far corner", [&] { small->setPosition(302.3, 225.6); }},
        {"it moves over the picture inside", [&] { small->setPosition(70.6, 50.1); }},
        {"it moves over the picture cut by the bars", [&] { small->setPosition(2.2, 160.7); }},
        {"the picture inside fades", [&] { inside->setAlpha(resized ? 0.3 : 0.5); }},
        {"it goes", [&] { stage->removeChild(*small); }},
    };
    expectAreasLikeWholeFrames(*stage, renderer, changes);
    const std::int64_t kept = renderer.keptScaledPixels();
    EXPECT_GT(kept, 0) << "the large scaled pictures were kept";
    EXPECT_LE(kept, 2 * 350 * 233);

    output.resize(517, 389, Letterbox::fit(320, 240, 517, 389));  // now bars above and below
    resized = true;
    EXPECT_EQ(renderer.keptScaledPixels(), 0) << "scaled for the old size";
    stage->render(renderer);
    EXPECT_EQ(renderer.readPixels().pixel(258, 1).b, 90) << "the bar above";
    EXPECT_EQ(renderer.readPixels().pixel(258, 387).b, 90) << "the bar below";
    expectAreasLikeWholeFrames(*stage, renderer, changes);
    EXPECT_GT(renderer.keptScaledPixels(), 0);
    EXPECT_LE(renderer.keptScaledPixels(), 2 * 517 * 389);
}

// The bars go on with the background where the stage's edge cuts it: what
// the picture has beyond the edge, then its mirror image, so that no seam
// shows where stage and bars meet (a square or upright window).
TEST(PartialFrameTest, TheBarsGoOnWithTheBackgroundAcrossTheStagesEdge) {
    struct Case {
        const char* name;
        int outputWidth, outputHeight;
        int pictureWidth, pictureHeight;
        int x, y;  // where the stage places the picture
    };
    const Case cases[] = {
        {"fitted, bars above and below", 320, 400, 320, 240, 0, 0},
        {"fitted, bars left and right", 480, 240, 320, 240, 0, 0},
        {"overhanging the stage", 320, 400, 352, 260, -16, -10},
        {"smaller than the bars are tall", 320, 600, 320, 240, 0, 0},
    };
    for (const Case& c : cases) {
        SurfaceRenderer output(c.outputWidth, c.outputHeight);
        SdlRenderer& renderer = *output.renderer;
        const Letterbox box = Letterbox::fit(320, 240, c.outputWidth, c.outputHeight);
        ASSERT_EQ(box.scale, 1) << c.name;  // so that every pixel can be compared exactly
        renderer.setLetterbox(box);
        auto stage = std::make_shared<Stage>(320, 240);
        auto back = std::make_shared<Picture>(patterned(c.pictureWidth, c.pictureHeight));
        back->setPosition(c.x, c.y);
        back->setShownInBars(true);
        stage->addChild(back);
        stage->render(renderer);
        const Image frame = renderer.readPixels();
        // The picture repeated outwards, every other copy mirrored.
        const auto mirrored = [](int at, int size) {
            const int m = ((at % (2 * size)) + 2 * size) % (2 * size);
            return m < size ? m : 2 * size - 1 - m;
        };
        int wrong = 0, barPixels = 0;
        for (int y = 0; y < c.outputHeight; ++y) {
            for (int x = 0; x < c.outputWidth; ++x) {
                const int sx = x - int(box.offsetX), sy = y - int(box.offsetY);
                if (sx >= 0 && sx < 320 && sy >= 0 && sy < 240) continue;  // the stage
                ++barPixels;
                const int px = mirrored(sx - c.x, c.pictureWidth), py = mirrored(sy - c.y, c.pictureHeight);
                const Color got = frame.pixel(x, y);
                if (got.r != std::uint8_t(px * 7) || got.g != std::uint8_t(py * 5) || got.b != 90) ++wrong;
            }
        }
        EXPECT_GT(barPixels, 0) << c.name;
        EXPECT_EQ(wrong, 0) << c.name << ": of " << barPixels << " pixels in the bars";
    }
}

// A cover shown in the bars too (the hint over a portrait window) takes
// them while it is there; once it goes the background, whose draws are
// copied from the frame before rather than drawn again, has them back.
TEST(PartialFrameTest, CoversOverTheStageCoverTheBarsAlikeAndGiveThemBack) {
    SurfaceRenderer output(300, 400);
    SdlRenderer& renderer = *output.renderer;
    renderer.setLetterbox(Letterbox::fit(320, 240, 300, 400));  // bars above and below
    auto stage = std::make_shared<Stage>(320, 240);
    auto back = std::make_shared<Picture>(patterned(320, 240));
    back->setShownInBars(true);
    stage->addChild(back);
    auto cover = std::make_shared<Picture>(test::solidTexture(2, 2, Color::rgb(0x000000)));
    cover->setWidth(320);
    cover->setHeight(240);
    cover->setShownInBars(true);
    const auto bar = [&] { return renderer.readPixels().pixel(150, 2).b; };
    stage->render(renderer);
    EXPECT_EQ(bar(), 90);
    for (int round = 0; round < 2; ++round) {
        stage->addChild(cover);
        stage->render(renderer);
        EXPECT_EQ(bar(), 0) << "round " << round;
        stage->removeChild(*cover);
        stage->render(renderer);
        EXPECT_EQ(bar(), 90) << "round " << round;
    }

    // A popup's cover darkens the bars as it darkens the stage, fading in
    // and out, and leaves them as they were once it goes.
    auto dim = std::make_shared<Scale9Image>(test::solidTexture(6, 6, Color::rgb(0x000000)), Rectangle{2, 2, 2, 2});
    dim->setSize(320, 240);
    dim->setDimsBars(true);
    stage->addChild(dim);
    for (double alpha : {0.2, 0.5}) {
        dim->setAlpha(alpha);
        stage->render(renderer);
        EXPECT_NEAR(bar(), 90 * (1 - alpha), 1.5) << alpha;
        EXPECT_NEAR(renderer.readPixels().pixel(150, 200).b, 90 * (1 - alpha), 1.5) << "the stage alike";
    }
    stage->removeChild(*dim);
    stage->render(renderer);
    EXPECT_EQ(bar(), 90);

    // A cover of a dark colour, not black, colours the bars as the stage.
    auto tinted = std::make_shared<Scale9Image>(test::solidTexture(6, 6, Color::rgb(0x402010)), Rectangle{2, 2, 2, 2});
    tinted->setSize(320, 240);
    tinted->setDimsBars(true);
    tinted->setAlpha(0.5);
    stage->addChild(tinted);
    stage->render(renderer);
    EXPECT_NEAR(renderer.readPixels().pixel(150, 200).b, 0.5 * 90 + 0.5 * 0x10, 1.5);
    EXPECT_NEAR(bar(), 0.5 * 90 + 0.5 * 0x10, 1.5) << "the bars alike";
}

// Until the first frame the start-up picture is drawn again on every expose,
// from its kept scaled copy: each time exactly as SDL scales it.
TEST(PartialFrameTest, TheStartUpPictureDrawnAgainLooksAsAWholeFrameDrawsIt) {
    SurfaceRenderer output(333, 222);
    SdlRenderer& renderer = *output.renderer;
    const TextureHandle picture = renderer.createTexture(patternedImage(300, 200));
    // The corners run clockwise from the top left and stretch the 300 by 200 picture over the
    // whole output, 1.11 times its size. The two triangles share the diagonal from corner 0 to
    // corner 2.
    const Vertex quad[4] = {{0, 0, 0, 0, {}}, {333, 0, 1, 0, {}}, {333, 222, 1, 1, {}}, {0, 222, 0, 1, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.beginFrame(Color::rgb(0));
    renderer.drawTriangles(picture, quad, indices);
    renderer.endFrame();
    const Image whole = renderer.readPixels();
    // Two rounds, so that both making the scaled copy and drawing from one already kept are
    // compared with the whole frame.
    for (int i = 0; i < 2; ++i) {
        renderer.drawStretched(picture);
        EXPECT_TRUE(samePixels(renderer.readPixels(), whole));
    }
    EXPECT_GT(renderer.keptScaledPixels(), 0);
    renderer.destroyTexture(picture);
    EXPECT_EQ(renderer.keptScaledPixels(), 0) << "gone with its picture";
}
