// The display list through the real software renderer and input path of the
// headless runtime: what is drawn is checked by probing pixels, and a tap
// travels as an SDL finger event to the stage.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayFixtures.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessRuntime.h"

using namespace platform;

namespace {

// Alpha is not compared. The tolerance leaves room for rounding in blending, and the trace adds
// the expected colour to a failure message, which would otherwise show one channel only.
void expectNear(Color actual, Color expected, int tolerance = 8) {
    SCOPED_TRACE(::testing::Message() << "expected " << int(expected.r) << "," << int(expected.g) << ","
                                      << int(expected.b));
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// 18 × 18: a 4-pixel red rim around a blue centre.
std::shared_ptr<Texture> framed() {
    auto image = std::make_shared<Image>(18, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            // Rows and columns 0 to 3 and 14 to 17 are red. That leaves a 10 by 10 centre at (4,
            // 4), the same grid the panel below is given.
            bool rim = x < 4 || y < 4 || x >= 14 || y >= 14;
            image->setPixel(x, y, rim ? Color::rgb(0xff0000) : Color::rgb(0x0000ff));
        }
    return Texture::fromImage(image);
}

}  // namespace

TEST(HeadlessDisplayTest, DrawsPicturesNineSlicesAndTextWhereTheyBelong) {
    HeadlessRuntime runtime(320, 240);
    auto stage = std::make_shared<Stage>(320, 240, Color::rgb(0xffffff));
    auto green = std::make_shared<Picture>(test::solidTexture(20, 20, Color::rgb(0x00ff00)));
    green->setPosition(10, 10);
    auto half = std::make_shared<Picture>(test::solidTexture(20, 20, Color::rgb(0x000000)));
    half->setPosition(40, 10);
    half->setAlpha(0.5);
    auto panel = std::make_shared<Scale9Image>(framed(), Rectangle{4, 4, 10, 10});
    panel->setPosition(100, 20);
    panel->setSize(120, 60);
    auto text = std::make_shared<TextField>(200, 40, "MMMM", "NoSuchFont", 36, Color::rgb(0x000000));
    text->setPosition(60, 150);
    for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{green, half, panel, text}) stage->addChild(o);
    // The runtime gets a plain pointer, so the stage has to outlive its use as the scene.
    runtime.setScene(stage.get());

    Image shot = runtime.capture();
    expectNear(shot.pixel(20, 20), Color::rgb(0x00ff00));
    // Black at half alpha over the white stage gives about 255 × 0.5, or 0x80 in each channel.
    expectNear(shot.pixel(50, 20), Color::rgb(0x808080));
    expectNear(shot.pixel(5, 5), Color::rgb(0xffffff));
    // The rim keeps its 4 pixels on a panel stretched to 120 × 60.
    expectNear(shot.pixel(101, 21), Color::rgb(0xff0000));
    // Six pixels in from the panel's corner at (100, 20) is past the rim. Had the rim been
    // stretched with the panel, it would be 4 × 120 / 18, more than 26 pixels wide, and this point
    // would be red.
    expectNear(shot.pixel(106, 26), Color::rgb(0x0000ff));
    // The panel ends at (220, 80), so this point lies in the last four pixels both ways.
    expectNear(shot.pixel(217, 77), Color::rgb(0xff0000));
    expectNear(shot.pixel(160, 50), Color::rgb(0x0000ff));
    // The fallback font drew dark pixels inside the text's bounds only.
    Rectangle tb = text->getBounds(nullptr);
    Rectangle glyphs = text->textBounds();
    int dark = 0;
    for (int y = int(tb.y); y < int(tb.bottom()); ++y)
        for (int x = int(tb.x); x < int(tb.right()); ++x) {
            // The text is black on white, so one channel is enough to find its pixels.
            if (shot.pixel(x, y).r < 128) {
                ++dark;
                // The glyph bounds are relative to the field, so its position is taken off first.
                // The added 0.5 tests the middle of a pixel: the one at the field's corner becomes
                // (0.5, 0.5).
                EXPECT_TRUE(glyphs.contains(x - tb.x + 0.5, y - tb.y + 0.5)) << x << "," << y;
            }
        }
    // Without this a blank field would pass, since the check in the loop runs for dark pixels
    // only.
    EXPECT_GT(dark, 100);
}

TEST(HeadlessDisplayTest, AnInjectedTapReachesAButtonThroughTheInputPath) {
    HeadlessRuntime runtime(320, 240);
    auto stage = std::make_shared<Stage>(320, 240);
    auto button = std::make_shared<ToggleButton>();
    button->setDefaultSkin(std::make_shared<Picture>(test::solidTexture(50, 50, Color::rgb(0x336699))));
    button->setIsToggle(true);
    button->setPosition(100, 100);
    stage->addChild(button);
    int taps = 0;
    // Heard on the stage, so the tap has to bubble up from the button.
    stage->addEventListener(Event::TRIGGERED, [&](Event&) { ++taps; });
    runtime.setScene(stage.get());
    runtime.advance(100);
    int drawn = runtime.framesRendered();

    runtime.tap(120, 120);
    runtime.advance(100);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(button->isSelected());
    // This point is outside the button, which covers 100 to 150 both ways, so the count must stay
    // at 1.
    runtime.tap(10, 10);
    runtime.advance(100);
    EXPECT_EQ(taps, 1);

    // Nothing changes any more: no frame is drawn.
    drawn = runtime.framesRendered();
    runtime.advance(1000);
    EXPECT_EQ(runtime.framesRendered(), drawn);
}

// The nine pieces of a framed box share their edges: at the fractional
// scales of real windows no column or row between neighbours is left
// undrawn (a light seam across the dark box).
TEST(HeadlessDisplayTest, NineSlicePiecesMeetAtFractionalScalesAndPlaces) {
    HeadlessRuntime runtime(400, 300);
    auto stage = std::make_shared<Stage>(400, 300, Color::rgb(0xffffff));
    auto panel = std::make_shared<Scale9Image>(test::solidTexture(18, 18, Color::rgb(0x202020)),
                                               Rectangle{4.5, 4.5, 9, 9});
    stage->addChild(panel);
    runtime.setScene(stage.get());
    struct Case {
        double x, y, width, height, scale;
    };
    for (const Case& c : {Case{10.3, 7.6, 97.7, 41.3, 0.833}, Case{21.1, 13.4, 57.3, 33.9, 0.9375},
                          Case{3.7, 2.2, 120.55, 60.4, 1.40625}, Case{5.5, 5.5, 77.1, 50.9, 1.7778},
                          Case{31.25, 17.75, 41.2, 29.6, 2.25}}) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " at " << c.x << "," << c.y);
        panel->setPosition(c.x, c.y);
        panel->setSize(c.width, c.height);
        panel->setScale(c.scale);
        const Image shot = runtime.capture();
        const Rectangle b = panel->getBounds(nullptr);
        // Well inside the box, every pixel is the box's.
        int seams = 0;
        for (int y = int(std::ceil(b.y)) + 1; y < int(b.bottom()) - 1; ++y)
            for (int x = int(std::ceil(b.x)) + 1; x < int(b.right()) - 1; ++x) seams += shot.pixel(x, y).r > 0x40;
        EXPECT_EQ(seams, 0);
    }
}
