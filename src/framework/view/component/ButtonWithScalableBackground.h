#pragma once
// A button of any size: its skin is a nine-slice texture stretched to that
// size, with a title on top. It can act as a toggle, showing a selected
// skin while selected (its pressed skin when it has none). A touch that
// began on the button and ends anywhere, on it or not, announces a tap
// (TRIGGERED, bubbling), so a finger that slides off a large text button
// while lifting still presses it.

#include <memory>
#include <string>

#include "platform/controls/ToggleButton.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace fw {

class ButtonWithScalableBackground : public platform::ToggleButton {
public:
    ButtonWithScalableBackground(std::string text, double buttonWidth, double buttonHeight,
                                 std::shared_ptr<const platform::Texture> buttonNormalBGTexture,
                                 std::shared_ptr<const platform::Texture> buttonDownBGTexture,
                                 const platform::Rectangle& scale9Grid,
                                 std::shared_ptr<const platform::Texture> buttonSelectedBGTexture = nullptr);

    platform::TextField& title() { return *_title; }
    const platform::TextField& title() const { return *_title; }

    // The skins, for telling which one is shown (currentSkin()).
    const std::shared_ptr<platform::Scale9Image>& normalSkin() const { return _normalSkin; }
    const std::shared_ptr<platform::Scale9Image>& downSkin() const { return _downSkin; }
    // nullptr without a selected texture.
    const std::shared_ptr<platform::Scale9Image>& selectedSkin() const { return _selectedSkin; }

private:
    std::string _text;
    double _buttonWidth, _buttonHeight;
    std::shared_ptr<platform::Scale9Image> _normalSkin, _downSkin, _selectedSkin;
    std::shared_ptr<platform::TextField> _title;
};

}  // namespace fw
