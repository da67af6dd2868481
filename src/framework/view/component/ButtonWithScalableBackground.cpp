/*
 * Builds a button from up to three nine-slice skins and a title. The constructor makes the skins,
 * assigns them to the toggle button's states, then lays the title over them.
 */
#include "framework/view/component/ButtonWithScalableBackground.h"

namespace fw {

ButtonWithScalableBackground::ButtonWithScalableBackground(
    std::string text, double buttonWidth, double buttonHeight,
    std::shared_ptr<const platform::Texture> buttonNormalBGTexture,
    std::shared_ptr<const platform::Texture> buttonDownBGTexture, const platform::Rectangle& scale9Grid,
    std::shared_ptr<const platform::Texture> buttonSelectedBGTexture)
    : _text(std::move(text)), _buttonWidth(buttonWidth), _buttonHeight(buttonHeight) {
    // Each call makes a new image at the full button size, so the states never share a display
    // object even when they share a texture.
    auto skin = [&](std::shared_ptr<const platform::Texture> texture) {
        auto s = std::make_shared<platform::Scale9Image>(std::move(texture), scale9Grid);
        s->setSize(_buttonWidth, _buttonHeight);
        return s;
    };
    _normalSkin = skin(std::move(buttonNormalBGTexture));
    _downSkin = skin(std::move(buttonDownBGTexture));
    // Without a texture the skin stays null, and selectedSkin() reports that.
    if (buttonSelectedBGTexture) _selectedSkin = skin(std::move(buttonSelectedBGTexture));

    // Pressed and disabled look the same; selected wins over every state.
    setDefaultSkin(_normalSkin);
    setSkin(platform::ButtonState::Down, false, _downSkin);
    setSkin(platform::ButtonState::Disabled, false, _downSkin);
    setDefaultSelectedSkin(_selectedSkin ? _selectedSkin : _downSkin);
    setTriggersWhenReleasedOutside(true);

    _title = std::make_shared<platform::TextField>(_buttonWidth, _buttonHeight, _text);
    // The title covers the whole button, so touches must pass through it to the button.
    _title->setTouchable(false);
    addChild(_title);
}

}  // namespace fw
