#include "mahjong/view/components/MahjongTile.h"

#include <stdexcept>

namespace mj {

MahjongTile::MahjongTile(TexturePtr texture, TexturePtr disabledStateTexture, TexturePtr selectedStateTexture,
                         TexturePtr patternTexture, int state, bool isMemoryMode)
    : _texture(std::move(texture)),
      _disabledStateTexture(std::move(disabledStateTexture)),
      _selectedStateTexture(std::move(selectedStateTexture)),
      _patternTexture(std::move(patternTexture)),
      _state(state),
      _isMemoryMode(isMemoryMode) {
    if (!_texture || !_disabledStateTexture || !_selectedStateTexture || !_patternTexture) {
        throw std::invalid_argument("A tile needs its three backgrounds and its face");
    }
    // A selected tile shows the selected background in every state; an
    // unselected one the disabled background while disabled, else the normal one.
    setDefaultSkin(std::make_shared<platform::Picture>(_texture));
    setSkin(platform::ButtonState::Disabled, false, std::make_shared<platform::Picture>(_disabledStateTexture));
    setDefaultSelectedSkin(std::make_shared<platform::Picture>(_selectedStateTexture));

    auto face = std::make_shared<platform::Picture>(_patternTexture);
    if (_isMemoryMode) {
        setDefaultSelectedIcon(face);
    } else {
        setDefaultIcon(face);
    }

    // Between the background and the face: the button keeps its skin at the
    // bottom and its icon on top.
    _hintHighlight = std::make_shared<platform::Picture>(_selectedStateTexture);
    _hintHighlight->setVisible(false);
    _hintHighlight->setTouchable(false);
    addChild(_hintHighlight);
    refresh();
}

void MahjongTile::setIsHint(bool isHint) {
    _isHint = isHint;
    _hintHighlight->setVisible(isHint);
}

std::string MahjongTile::toString() const {
    return "MahjongTile{_state=" + std::to_string(_state) + ",_layer=" + std::to_string(_layer) +
           ",_row=" + std::to_string(_row) + ",_column=" + std::to_string(_column) + "}";
}

}  // namespace mj
