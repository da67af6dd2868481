/*
 * Checks how a popup background lays out its panel and frame, and when it draws them. The layout
 * tests take a sized background from drawn(), which puts it on a stage, then read the children's
 * bounds back through frame() and edges(). Expected positions come from the four piece constants,
 * so these must match the sizes of the fixture's art. Reaching the stage is what triggers drawing,
 * so assets and sizes have to be set first.
 */
#include "support/KitFixture.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <numbers>

#include "framework/view/component/PopupBackground.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"

using fw::PopupBackground;

namespace {

// The fixture's frame pieces: corner 40 x 40, edge piece 24 x 14.
constexpr double CW = 40, CH = 40, MW = 24, MH = 14;

class PopupBackgroundTest : public test::KitFixture {
protected:
    // The setters run before addChild because the background draws with the values it holds at
    // that moment. The fixture keeps the stage, so it outlives this call.
    std::shared_ptr<PopupBackground> drawn(double width, double height) {
        stage = makeStage(1024, 768);
        auto background = std::make_shared<PopupBackground>();
        background->setGameAssets(&assets);
        background->setTextureAtlasName("Game");
        background->setWidth(width);
        background->setHeight(height);
        stage->addChild(background);
        return background;
    }

    // Child 0 is the panel and child 1 the frame. The cast is unchecked and the children exist
    // only after drawing.
    static platform::Container& frame(PopupBackground& b) {
        return static_cast<platform::Container&>(*b.getChildAt(1));
    }

    // Pieces of the frame after the four corners, by their place in it.
    static std::vector<platform::Rectangle> edges(PopupBackground& b) {
        std::vector<platform::Rectangle> out;
        platform::Container& f = frame(b);
        // Bounds are taken in the frame's own coordinates, so the margin that centres the frame
        // does not enter them.
        for (int i = 4; i < f.numChildren(); ++i) out.push_back(f.getChildAt(i)->getBounds(&f));
        return out;
    }

    std::shared_ptr<platform::Stage> stage;
};

void expectRect(const platform::Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST_F(PopupBackgroundTest, CountsWholeEdgePiecesAndSplitsWhatIsLeft) {
    // The expected counts follow floor((length - 2 * corner) / piece): 84 / 24 gives 3, and -1 /
    // 24 rounds down to -1, not to 0.
    EXPECT_EQ(PopupBackground::edgePieces(2 * CW + 3.5 * MW, CW, MW), 3);
    EXPECT_EQ(PopupBackground::edgePieces(2 * CW + 3 * MW, CW, MW), 3);
    EXPECT_EQ(PopupBackground::edgePieces(2 * CW, CW, MW), 0);
    EXPECT_EQ(PopupBackground::edgePieces(2 * CW - 1, CW, MW), -1);

    // W = 2·cw + 3.5·mw: three pieces along the top and the bottom, and a
    // quarter piece of margin on each side of the frame.
    const double W = 2 * CW + 3.5 * MW, H = 2 * CH + 2 * MW;
    auto b = drawn(W, H);
    ASSERT_EQ(b->numChildren(), 2);
    auto* panel = dynamic_cast<platform::Scale9Image*>(b->getChildAt(0).get());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->touchable());
    expectRect(panel->getBounds(b.get()), 0, 0, W, H);

    platform::Container& f = frame(*b);
    // The pieces span 152 of the 164 units, and half of the remaining 12 is the margin of 6. The
    // height of 128 is filled exactly, so y is 0.
    EXPECT_NEAR(f.x(), 0.25 * MW, 1e-9);
    EXPECT_NEAR(f.y(), 0, 1e-9);
    const double right = 3 * MW + 2 * CW, bottom = 2 * MW + 2 * CH;
    expectRect(f.getBounds(&f), 0, 0, right, bottom);
    ASSERT_EQ(f.numChildren(), 4 + 2 * 3 + 2 * 2);
    // The corners, mirrored so that each one's outer edges are the frame's.
    expectRect(f.getChildAt(0)->getBounds(&f), 0, 0, CW, CH);
    expectRect(f.getChildAt(1)->getBounds(&f), right - CW, 0, CW, CH);
    expectRect(f.getChildAt(2)->getBounds(&f), 0, bottom - CH, CW, CH);
    expectRect(f.getChildAt(3)->getBounds(&f), right - CW, bottom - CH, CW, CH);
    EXPECT_DOUBLE_EQ(f.getChildAt(3)->scaleX(), -1);
    EXPECT_DOUBLE_EQ(f.getChildAt(3)->scaleY(), -1);

    // Top and bottom pieces alternate in the first six places, left and right in the next four.
    std::vector<platform::Rectangle> e = edges(*b);
    for (int i = 0; i < 3; ++i) {
        expectRect(e[2 * i], CW + i * MW, 0, MW, MH);                // top
        expectRect(e[2 * i + 1], CW + i * MW, bottom - MH, MW, MH);  // bottom
    }
    for (int j = 0; j < 2; ++j) {
        expectRect(e[6 + 2 * j], 0, CH + j * MW, MH, MW);              // left, turned a quarter
        expectRect(e[6 + 2 * j + 1], right - MH, CH + j * MW, MH, MW);  // right
    }
}

TEST_F(PopupBackgroundTest, SidesNoFrameCanHaveAreRefused) {
    // 1e300 is finite, but its piece count is beyond any integer type.
    for (double length : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(length);
        EXPECT_THROW(PopupBackground::edgePieces(length, CW, MW), std::invalid_argument);
    }
    EXPECT_THROW(PopupBackground::edgePieces(200, CW, 0), std::invalid_argument);
    EXPECT_EQ(PopupBackground::edgePieces(2 * CW + 100000 * MW, CW, MW), 100000);
}

TEST_F(PopupBackgroundTest, SmallerThanTwoCornersTheCornersOverlap) {
    auto b = drawn(60, 2 * CH + MW);
    platform::Container& f = frame(*b);
    EXPECT_EQ(f.numChildren(), 4 + 2) << "no top or bottom pieces, one piece on each side";
    // (60 - 80) / 24 rounds down to -1, so the frame is 56 wide and its margin is 2.
    const double right = -1 * MW + 2 * CW;  // 56: the mirrored corner starts at 16
    EXPECT_NEAR(f.getChildAt(1)->getBounds(&f).x, right - CW, 1e-9);
    EXPECT_LT(f.getChildAt(1)->getBounds(&f).x, CW);
    EXPECT_NEAR(f.x(), (60 - right) / 2, 1e-9);
}

TEST_F(PopupBackgroundTest, DrawsOnceWhenItFirstReachesTheStage) {
    auto b = std::make_shared<PopupBackground>();
    b->setGameAssets(&assets);
    b->setTextureAtlasName("Game");
    b->setWidth(560);
    b->setHeight(420);
    EXPECT_EQ(b->numChildren(), 0);
    // A size set before drawing leaves the scale at 1.
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    auto freshStage = makeStage(1024, 768);
    freshStage->addChild(b);
    EXPECT_EQ(b->numChildren(), 2);
    EXPECT_DOUBLE_EQ(b->width(), 560);
    b->setWidth(100);  // later sizes are not drawn
    b->removeFromParent();
    freshStage->addChild(b);
    EXPECT_EQ(b->numChildren(), 2);
    EXPECT_DOUBLE_EQ(b->width(), 560);
}
