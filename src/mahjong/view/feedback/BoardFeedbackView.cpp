/*
 * Answers a removed pair with fading copies and a blocked tap with a shake, each run as a tween on
 * the stage's juggler. For a pair, layerOver finds or makes the layer, and fadeOut animates a copy
 * from pictureOf there and then removes it. A shake moves the tile itself, so _shakes remembers
 * which tween moves which tile. The tweens hold their targets weakly and keep neither copies nor
 * tiles alive.
 */
#include "mahjong/view/feedback/BoardFeedbackView.h"

#include <cmath>
#include <numbers>

#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/view/components/MahjongScreenComponent.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

namespace mj {

namespace {

// A still picture of what the tile shows now: its background and, if shown, its face.
std::shared_ptr<platform::Container> pictureOf(const MahjongTile& tile) {
    auto picture = std::make_shared<platform::Container>();
    // The background comes first so that the face lands on top; a missing part fails the cast and
    // is left out.
    for (const auto& part : {tile.currentSkin(), tile.currentIcon()}) {
        if (auto image = std::dynamic_pointer_cast<platform::Picture>(part)) {
            auto copy = std::make_shared<platform::Picture>(image->texture());
            copy->setPosition(image->x(), image->y());
            picture->addChild(copy);
        }
    }
    picture->setTouchable(false);
    return picture;
}

}  // namespace

BoardFeedbackView::BoardFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& mainComponent)
    : _soundService(soundService), _mainComponent(mainComponent) {}

void BoardFeedbackView::pairRemoved(const MahjongTile& first, const MahjongTile& second) {
    // Requested before the stage is checked, so the sound does not depend on anything being drawn.
    _soundService.startPlayingSound(AssetEmbeds::MATCH_SFX);
    platform::Container& board = _mainComponent.container(GameScreenNames::MAHJONG_CONTAINER);
    platform::Stage* stage = board.stage();
    if (!stage || !board.parent()) return;
    const auto layer = layerOver(board);
    fadeOut(first, *layer, stage->juggler());
    fadeOut(second, *layer, stage->juggler());
}

std::shared_ptr<platform::Container> BoardFeedbackView::layerOver(platform::Container& board) {
    platform::Container& parent = *board.parent();
    auto layer = _layer.lock();
    // A layer under another parent is not reused, because the copies need the board's own
    // coordinate space.
    if (!layer || layer->parent() != &parent) {
        layer = std::make_shared<platform::Container>();
        layer->setName(EFFECTS_LAYER);
        layer->setTouchable(false);
        // The next index up draws the copies over the board but beneath whatever already followed
        // it.
        parent.addChildAt(layer, parent.getChildIndex(board) + 1);
        _layer = layer;
    }
    // The board is placed and scaled anew for each level.
    layer->setPosition(board.x(), board.y());
    layer->setScaleX(board.scaleX());
    layer->setScaleY(board.scaleY());
    layer->setVisible(board.visible());
    return layer;
}

void BoardFeedbackView::fadeOut(const MahjongTile& tile, platform::Container& layer, platform::Juggler& juggler) {
    auto picture = pictureOf(tile);
    const double w = tile.texture()->width();
    const double h = tile.texture()->height();
    // Grows about its own centre.
    picture->setPivotX(w / 2);
    picture->setPivotY(h / 2);
    // The position now means the centre: a 60 by 80 tile at (100, 50) gives (130, 90), which
    // covers the same spot at scale 1.
    picture->setPosition(tile.x() + w / 2, tile.y() + h / 2);
    layer.addChild(picture);
    std::weak_ptr<platform::Container> weak = picture;
    auto tween = std::make_shared<platform::Tween>(
        REMOVAL_SECONDS,
        [weak](double t) {
            if (auto p = weak.lock()) {
                p->setAlpha(1 - t);
                p->setScale(1 + (REMOVAL_SCALE - 1) * t);
            }
        },
        platform::Tween::easeOut);
    // The layer stays for later pairs, so finished copies would pile up on it unseen without this.
    tween->onComplete([weak] {
        if (auto p = weak.lock()) p->removeFromParent(true);
    });
    _fades.run(juggler, std::move(tween));
}

void BoardFeedbackView::tileBlocked(MahjongTile& tile) {
    _soundService.startPlayingSound(AssetEmbeds::BLOCKED_SFX);
    platform::Stage* stage = tile.stage();
    if (!stage) return;
    // A second tap during a shake starts it again from the tile's own place.
    std::erase_if(_shakes, [&](Shake& shake) {
        auto shaken = shake.tile.lock();
        // Must come before x is read below: a position taken in mid-swing would become the new
        // home, and the tile would drift with repeated taps.
        if (shaken.get() == &tile) shake.tween->finish();
        return !shaken || shake.tween->isComplete();
    });
    const double home = tile.x();
    std::weak_ptr<platform::DisplayObject> weak = tile.shared_from_this();
    auto tween = std::make_shared<platform::Tween>(SHAKE_SECONDS, [weak, home](double t) {
        // A swing that dies away and ends exactly at home.
        if (auto shaken = weak.lock()) {
            // At t = 1/12 the sine first peaks, giving home + 5 * 11/12, about 4.6 units to the
            // right; at t = 1 the factor 1 - t is 0.
            shaken->setX(home + SHAKE_AMPLITUDE * (1 - t) * std::sin(2 * std::numbers::pi * SHAKE_SWINGS * t));
        }
    });
    stage->juggler().add(tween);
    _shakes.push_back({weak, std::move(tween)});
}

}  // namespace mj
