#include "framework/view/component/PopupBackground.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "framework/view/component/LayoutBuilder.h"
#include "platform/display/Picture.h"
#include "platform/display/Scale9Image.h"

namespace fw {

PopupBackground::PopupBackground() {
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (_drawn) return;
        _drawn = true;
        draw();
    });
}

int PopupBackground::edgePieces(double length, double cornerLength, double pieceLength) {
    const double pieces = std::floor((length - 2 * cornerLength) / pieceLength);
    // Also refuses NaN and infinity, which no integer can hold.
    if (!(std::fabs(pieces) <= MAX_EDGE_PIECES)) {
        throw std::invalid_argument("PopupBackground: a side " + std::to_string(length) +
                                    " long cannot be framed by pieces " + std::to_string(pieceLength) + " long");
    }
    return static_cast<int>(pieces);
}

void PopupBackground::draw() {
    if (!_gameAssets) throw std::logic_error("PopupBackground has no game assets");
    auto corner = LayoutBuilder::requireTexture(*_gameAssets, _textureAtlasName, CORNER_TEXTURE);
    auto edge = LayoutBuilder::requireTexture(*_gameAssets, _textureAtlasName, EDGE_TEXTURE);
    auto panelTexture = LayoutBuilder::requireTexture(*_gameAssets, _textureAtlasName, PANEL_TEXTURE);
    const double cw = corner->width(), ch = corner->height();
    const double mw = edge->width(), mh = edge->height();
    // Side pieces lie turned a quarter, so along every edge a piece is mw long.
    const int nH = edgePieces(_width, cw, mw);
    const int nV = edgePieces(_height, ch, mw);
    const double right = nH * mw + 2 * cw;
    const double bottom = nV * mw + 2 * ch;

    auto panel = std::make_shared<platform::Scale9Image>(panelTexture, platform::Rectangle{8, 8, 2, 2});
    panel->setSize(_width, _height);
    panel->setTouchable(true);
    addChild(panel);

    auto frame = std::make_shared<platform::Container>();
    auto piece = [&](const std::shared_ptr<const platform::Texture>& texture, double x, double y, double scaleX,
                     double scaleY, double rotation) {
        auto p = std::make_shared<platform::Picture>(texture);
        p->setPosition(x, y);
        p->setScaleX(scaleX);
        p->setScaleY(scaleY);
        p->setRotation(rotation);
        frame->addChild(p);
    };
    // Mirrored about their own origin, so a mirrored corner's far edge sits
    // at its position.
    piece(corner, 0, 0, 1, 1, 0);
    piece(corner, right, 0, -1, 1, 0);
    piece(corner, 0, bottom, 1, -1, 0);
    piece(corner, right, bottom, -1, -1, 0);
    for (int i = 0; i < nH; ++i) {
        piece(edge, cw + i * mw, 0, 1, 1, 0);
        piece(edge, cw + i * mw, bottom - mh, 1, 1, 0);
    }
    // Turned clockwise about the top-left corner, a piece placed at x covers
    // x − mh to x.
    const double quarter = std::numbers::pi / 2;
    for (int j = 0; j < nV; ++j) {
        piece(edge, mh, ch + j * mw, 1, 1, quarter);
        piece(edge, right, ch + j * mw, 1, 1, quarter);
    }
    frame->setPosition((_width - right) / 2, (_height - bottom) / 2);
    addChild(frame);
}

}  // namespace fw
