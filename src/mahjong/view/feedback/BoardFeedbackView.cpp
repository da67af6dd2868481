/*
 * Turns board events into sounds and short tweens on the stage's juggler, and leaves the board's
 * state alone. A removed pair is copied into pictures on a sibling layer, because the tiles leave
 * the board right after the call; blocked, returned and re-dealt tiles are moved themselves. Those
 * movements take the position a tile has at the call as its home, so callers place tiles first and
 * an earlier movement is finished before home is read. The tweens hold tiles and pictures weakly
 * and do nothing once these are gone.
 */
#include "mahjong/view/feedback/BoardFeedbackView.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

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
    // Background first, so that the face lies over it. A hidden face is null, fails the cast and
    // is skipped.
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
    _soundService.startPlayingSound(AssetEmbeds::MATCH_SFX);
    platform::Container& board = _mainComponent.container(GameScreenNames::MAHJONG_CONTAINER);
    platform::Stage* stage = board.stage();
    // The chime has already started, so it plays even off a stage. layerOver dereferences the
    // parent, hence the second check.
    if (!stage || !board.parent()) return;
    const auto layer = layerOver(board);
    fadeOut(first, *layer, stage->juggler());
    fadeOut(second, *layer, stage->juggler());
}

std::shared_ptr<platform::Container> BoardFeedbackView::layerOver(platform::Container& board) {
    platform::Container& parent = *board.parent();
    auto layer = _layer.lock();
    // The parent's child list keeps the layer alive, and _layer only watches it. A new one is made
    // when it is gone or the board now sits under another parent.
    if (!layer || layer->parent() != &parent) {
        layer = std::make_shared<platform::Container>();
        layer->setName(EFFECTS_LAYER);
        layer->setTouchable(false);
        // Directly above the board but below the siblings that cover it: a board at index 2 puts
        // the layer at 3.
        parent.addChildAt(layer, parent.getChildIndex(board) + 1);
        _layer = layer;
    }
    // The board is placed and scaled anew for each level.
    layer->setPosition(board.x(), board.y());
    // With the board's position and scale, the layer takes a tile's own x and y unchanged.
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
    // Adding half the size makes up for the pivot. An 80 × 100 tile at (200, 120) gets its pivot
    // at (240, 170); at scale 1.25 it spans x 190 to 290, 10 more on either side.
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
    // The layer owns the picture, so without this each removal would leave an invisible child
    // behind.
    tween->onComplete([weak] {
        if (auto p = weak.lock()) p->removeFromParent(true);
    });
    _fades.run(juggler, std::move(tween));
}

void BoardFeedbackView::pairReturned(MahjongTile& first, MahjongTile& second) {
    platform::Stage* stage = first.stage();
    if (!stage) return;
    // Must come before the positions are read: moveIn would otherwise take a point midway through
    // an old move as the tile's home.
    _moves.finishAll();
    for (MahjongTile* tile : {&first, &second}) {
        // y grows downward, so a tile at home at 300 starts at 260, fully transparent.
        moveIn(*tile, tile->x(), tile->y() - RETURN_DROP, true, RETURN_SECONDS, stage->juggler());
        tile->markReturned();
    }
}

void BoardFeedbackView::redealt(const std::vector<TileSpot>& before,
                                const std::vector<std::shared_ptr<MahjongTile>>& after) {
    // The first tile's stage stands for that of them all.
    if (after.empty() || !after.front()->stage()) return;
    platform::Juggler& juggler = after.front()->stage()->juggler();
    _moves.finishAll();
    // Each new tile comes from a place its face had, each place used once;
    // the faces of a re-deal are those of the deal before.
    std::multimap<int, std::pair<double, double>> places;
    for (const TileSpot& spot : before) places.emplace(spot.face, std::make_pair(spot.x, spot.y));
    for (const auto& tile : after) {
        const auto from = places.find(tile->state());
        if (from == places.end()) continue;
        moveIn(*tile, from->second.first, from->second.second, false, REDEAL_SECONDS, juggler);
        // Erases this one entry, not the whole face: two new tiles of face 7 take the two old
        // places of face 7, one each. A tile that finds no place left stays where it is.
        places.erase(from);
    }
}

void BoardFeedbackView::moveIn(MahjongTile& tile, double fromX, double fromY, bool fadesIn, double seconds,
                               platform::Juggler& juggler) {
    const double homeX = tile.x();
    const double homeY = tile.y();
    // A tile already at home needs no tween unless it has to fade in.
    if (fromX == homeX && fromY == homeY && !fadesIn) return;
    std::weak_ptr<platform::DisplayObject> weak = tile.shared_from_this();
    const auto step = [weak, fromX, fromY, homeX, homeY, fadesIn](double t) {
        if (auto moved = weak.lock()) {
            moved->setPosition(fromX + (homeX - fromX) * t, fromY + (homeY - fromY) * t);
            if (fadesIn) moved->setAlpha(t);
        }
    };
    // In its starting place with the change itself, not a frame later.
    step(0);
    _moves.run(juggler, std::make_shared<platform::Tween>(seconds, step, platform::Tween::easeOut));
}

void BoardFeedbackView::tileBlocked(MahjongTile& tile) {
    _soundService.startPlayingSound(AssetEmbeds::BLOCKED_SFX);
    platform::Stage* stage = tile.stage();
    if (!stage) return;
    // A second tap during a shake starts it again from the tile's own place.
    std::erase_if(_shakes, [&](Shake& shake) {
        // Finishing brings this tile back to its home before `home` is read below; otherwise
        // repeated taps would make it drift. The same pass drops shakes that are complete or whose
        // tile is gone.
        auto shaken = shake.tile.lock();
        if (shaken.get() == &tile) shake.tween->finish();
        return !shaken || shake.tween->isComplete();
    });
    const double home = tile.x();
    std::weak_ptr<platform::DisplayObject> weak = tile.shared_from_this();
    auto tween = std::make_shared<platform::Tween>(SHAKE_SECONDS, [weak, home](double t) {
        // A swing that dies away and ends exactly at home.
        if (auto shaken = weak.lock()) {
            // At t = 1/12 the sine is 1 and the offset 5 × 11/12, about 4.6; at t = 1 the factor
            // (1 - t) makes it 0.
            shaken->setX(home + SHAKE_AMPLITUDE * (1 - t) * std::sin(2 * std::numbers::pi * SHAKE_SWINGS * t));
        }
    });
    stage->juggler().add(tween);
    // Kept so that the next tap on this tile can find the shake and finish it.
    _shakes.push_back({weak, std::move(tween)});
}

}  // namespace mj
