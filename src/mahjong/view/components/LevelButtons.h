#pragma once
// One level button of the level screen: the button face, the level number,
// up to three stars and the player's best time. A slot beyond the end of a
// mode's catalogue is locked: it shows the locked face without a number and
// ignores touches. The layout document places six of them as sprites of
// the class "LevelButtons"; the level screen routes their taps by name.

#include <memory>

#include "mahjong/view/components/LevelButtonAccess.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace mj {

class LevelButtons : public platform::Container, public LevelButtonAccess {
public:
    static constexpr const char* FONT = "StickRice";
    static constexpr std::uint32_t TEXT_COLOR = 0xF3D99A;

    // Starts listening to touches.
    LevelButtons();

    void setTextures(TexturePtr texture, TexturePtr emptyStar, TexturePtr fullStar, TexturePtr lockedTexture) override;

    void setLevel(double level) override;
    double level() const { return _level; }
    void setLocked(bool locked) override;
    bool locked() const { return _locked; }
    void setReward(double reward) override;
    double reward() const { return _reward; }
    void setRecord(double record) override;
    double record() const { return _record; }

    // The children, for whoever checks what the button shows.
    const std::shared_ptr<platform::Picture>& image() const { return _image; }
    const std::shared_ptr<platform::TextField>& textField() const { return _textField; }
    const std::shared_ptr<platform::TextField>& recordTextField() const { return _recordTextField; }
    const std::shared_ptr<platform::Picture>& star(int i) const { return i == 1 ? _star1 : i == 2 ? _star2 : _star3; }

private:
    void createChildren();
    void onTouch(platform::Event& event);
    static void show(platform::Picture& picture, const TexturePtr& texture);

    TexturePtr _texture, _lockedTexture, _emptyStar, _fullStar;
    double _level = 0, _reward = 0, _record = 0;
    bool _locked = false;

    std::shared_ptr<platform::Picture> _image;
    std::shared_ptr<platform::TextField> _textField;
    std::shared_ptr<platform::TextField> _recordTextField;
    std::shared_ptr<platform::Picture> _star1, _star2, _star3;

    // The touch that began on the button, until it ends.
    bool _tracking = false;
    std::int64_t _touchId = 0;
};

}  // namespace mj
