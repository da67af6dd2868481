#include "mahjong/view/components/PortraitHint.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/AppLifecycle.h"
#include "platform/render/Image.h"

namespace mj {

namespace {

constexpr platform::Color GOLD = platform::Color::rgb(0xf3d99a);
// The page's sizes in its pixels (96 for the phone, 16 between it and the
// words, 24 of padding), which a window 800 pixels wide shows 1:1. Its
// words are a 20-pixel semi-bold sans-serif: the game's font, narrower,
// matches their width at 26, drawn bold.
constexpr double PAGE_WIDTH = 800;
constexpr double PHONE = 96, GAP = 16, PADDING = 24, FONT_SIZE = 26, LINES = 3;
constexpr int PHONE_PIXELS = 192;  // drawn at twice its size, for scaled-up windows
constexpr const char* FONT = "StickRice";

struct Point {
    double x, y;
};

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double toSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

// The page's picture, in its 96-unit box: the outline of a phone (x 30, y 12,
// 36 × 60, corners 6), an arc of radius 34 below it from (20, 82) to (76, 72),
// and the arrow's head at its end, all stroked 4 wide with round ends.
double toStrokes(Point p) {
    const double qx = std::abs(p.x - 48) - 12, qy = std::abs(p.y - 42) - 24;
    const double outline = std::abs(std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) +
                                    std::min(std::max(qx, qy), 0.0) - 6);
    constexpr Point CENTRE{44.725, 58.662}, FROM{20, 82}, TO{76, 72};
    constexpr double RADIUS = 34;
    const double angle = std::atan2(p.y - CENTRE.y, p.x - CENTRE.x);
    const double arc = angle >= std::atan2(TO.y - CENTRE.y, TO.x - CENTRE.x) &&
                               angle <= std::atan2(FROM.y - CENTRE.y, FROM.x - CENTRE.x)
                           ? std::abs(distance(p, CENTRE) - RADIUS)
                           : std::min(distance(p, FROM), distance(p, TO));
    const double head = std::min(toSegment(p, {70, 64}, TO), toSegment(p, TO, {84, 66}));
    return std::min({outline, arc, head});
}

std::shared_ptr<const platform::Image> phonePicture() {
    auto image = std::make_shared<platform::Image>(PHONE_PIXELS, PHONE_PIXELS);
    const double unitsPerPixel = PHONE / PHONE_PIXELS;
    for (int y = 0; y < PHONE_PIXELS; ++y) {
        for (int x = 0; x < PHONE_PIXELS; ++x) {
            const double d = toStrokes({(x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel});
            // Coverage of a pixel by a stroke 2 units either side of its line.
            const double cover = std::clamp((2 - d) / unitsPerPixel + 0.5, 0.0, 1.0);
            std::uint8_t* px = &image->rgba[(std::size_t(y) * PHONE_PIXELS + std::size_t(x)) * 4];
            px[0] = GOLD.r, px[1] = GOLD.g, px[2] = GOLD.b, px[3] = std::uint8_t(std::lround(cover * 255));
        }
    }
    image->edgesBled = true;  // every pixel has the one colour
    return image;
}

std::shared_ptr<const platform::Image> blackPicture() {
    auto image = std::make_shared<platform::Image>(2, 2);
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
    return image;
}

}  // namespace

PortraitHint::PortraitHint(platform::Stage& stage)
    : _stage(stage),
      _cover(std::make_shared<platform::Container>()),
      _black(std::make_shared<platform::Picture>(platform::Texture::fromImage(blackPicture()))),
      _phone(std::make_shared<platform::Picture>(platform::Texture::fromImage(phonePicture(), 2))),
      _text(std::make_shared<platform::TextField>(0, 0, TEXT, FONT, FONT_SIZE, GOLD, true)) {
    _cover->setName(NAME);
    // Black bars too, as the page is black around its words.
    _black->setShownInBars(true);
    _text->setVAlign(platform::VAlign::Top);
    _cover->addChild(_black);
    _cover->addChild(_phone);
    _cover->addChild(_text);
    auto& lifecycle = platform::AppLifecycle::getInstance();
    _portrait = lifecycle.onPortrait([this](bool portrait) { show(portrait); });
    _resize = lifecycle.onResize([this](int, int) { fit(); });
    show(lifecycle.portrait());
}

PortraitHint::~PortraitHint() { _cover->removeFromParent(); }

void PortraitHint::show(bool portrait) {
    if (!portrait) {
        _cover->removeFromParent();
        return;
    }
    fit();
    // On top of whatever the game added to the stage since.
    _stage.addChild(_cover);
}

void PortraitHint::fit() {
    const double width = _stage.stageWidth(), height = _stage.stageHeight();
    const double unit = width / PAGE_WIDTH;
    _black->setWidth(width);
    _black->setHeight(height);
    _phone->setWidth(PHONE * unit);
    _phone->setHeight(PHONE * unit);
    _text->setFontSize(FONT_SIZE * unit);
    _text->setSize(width - 2 * PADDING * unit, LINES * FONT_SIZE * 1.4 * unit);
    const platform::Rectangle words = _text->textBounds();
    const double block = (PHONE + GAP) * unit + words.y + words.height;
    const double top = std::round((height - block) / 2);
    _phone->setPosition((width - PHONE * unit) / 2, top);
    _text->setPosition(PADDING * unit, top + (PHONE + GAP) * unit);
}

}  // namespace mj
