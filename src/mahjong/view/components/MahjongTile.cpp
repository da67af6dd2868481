/*
 * Builds a board tile as a button whose skins are its backgrounds and whose icon is its face, with
 * a hint highlight between the two. Setting the hint shows the highlight and, on a stage, hands a
 * pulse to the stage's juggler. A touch listener adds what a disabled button would not report: a
 * tap on a blocked tile.
 */
#include "mahjong/view/components/MahjongTile.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace mj {

MahjongTile::MahjongTile(TexturePtr texture, TexturePtr disabledStateTexture, TexturePtr selectedStateTexture,
                         TexturePtr patternTexture, MahjongTileId id, bool isMemoryMode, TexturePtr hintTexture)
    : _texture(std::move(texture)),
      _disabledStateTexture(std::move(disabledStateTexture)),
      _selectedStateTexture(std::move(selectedStateTexture)),
      _patternTexture(std::move(patternTexture)),
      _id(std::move(id)),
      _isMemoryMode(isMemoryMode) {
    // Checks the members, since the parameters were moved from above. The hint texture may be
    // null, as the highlight then falls back to the selected background.
    if (!_texture || !_disabledStateTexture || !_selectedStateTexture || !_patternTexture) {
        throw std::invalid_argument("A tile needs its three backgrounds and its face");
    }
    // A selected tile shows the selected background in every state; an
    // unselected one the disabled background while disabled, else the normal one.
    setDefaultSkin(std::make_shared<platform::Picture>(_texture));
    setSkin(platform::ButtonState::Disabled, false, std::make_shared<platform::Picture>(_disabledStateTexture));
    setDefaultSelectedSkin(std::make_shared<platform::Picture>(_selectedStateTexture));

    auto face = std::make_shared<platform::Picture>(_patternTexture);
    // In memory mode the face is set for the selected state alone, so an unselected tile has no
    // icon to show.
    if (_isMemoryMode) {
        setDefaultSelectedIcon(face);
    } else {
        setDefaultIcon(face);
    }

    // Between the background and the face: the button keeps its skin at the
    // bottom and its icon on top.
    _hintHighlight = std::make_shared<platform::Picture>(hintTexture ? std::move(hintTexture) : _selectedStateTexture);
    _hintHighlight->setVisible(false);
    _hintHighlight->setTouchable(false);
    addChild(_hintHighlight);
    refresh();
    addEventListener(platform::Event::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

void MahjongTile::setIsHint(bool isHint) {
    _isHint = isHint;
    _hintHighlight->setVisible(isHint);
    // An earlier pulse may have left the highlight partly faded.
    _hintHighlight->setAlpha(1);
    _hintPulse = nullptr;
    if (isHint) startHintPulse();
}

void MahjongTile::startHintPulse() {
    platform::Stage* stage = this->stage();
    // Off the stage there is no juggler to run the pulse, so the highlight stays steady at full
    // alpha.
    if (!stage) return;
    platform::Picture* highlight = _hintHighlight.get();
    _hintPulse = std::make_shared<platform::Tween>(HINT_PULSE_SECONDS, [highlight](double t) {
        // Full at the start and end of each breath, faintest half-way.
        const double depth = (1 - std::cos(2 * std::numbers::pi * t)) / 2;
        // At t = 0 depth is 0 and alpha 1; at 0.25 depth is 0.5; at 0.5 depth is 1 and alpha is
        // HINT_PULSE_LOW_ALPHA. By t = 1 alpha is back at 1, so repeats join without a jump.
        highlight->setAlpha(1 - (1 - HINT_PULSE_LOW_ALPHA) * depth);
    });
    _hintPulse->setRepeatCount(HINT_PULSES);
    stage->juggler().add(_hintPulse);
}

void MahjongTile::onTouch(platform::Event& event) {
    if (isEnabled()) return;
    auto& touch = static_cast<platform::TouchEvent&>(event);
    // Lifting the finger outside the tile cancels the tap.
    if (touch.phase() == platform::TouchPhase::Ended && touch.isOver(*this)) {
        dispatchEventWith(BLOCKED_TAP, true);
    }
}

std::string MahjongTile::toString() const {
    return "MahjongTile{_state=" + std::to_string(state()) + ",_layer=" + std::to_string(layer()) +
           ",_row=" + std::to_string(row()) + ",_column=" + std::to_string(column()) + "}";
}

}  // namespace mj
