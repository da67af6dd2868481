/*
 * Shows one level slot and turns a touch on it into a TRIGGERED event. The first setTextures makes
 * the children, which the other setters use without a null check, so it has to come before them.
 * Those setters keep the value for the getters and update the display at once. A touch is followed
 * by its id from Began until it ends or is cancelled.
 */
#include "mahjong/view/components/LevelButtons.h"

#include <cstdint>

#include "framework/core/Value.h"
#include "framework/date/ConvertMsToTime.h"
#include "platform/display/TouchEvent.h"

namespace mj {

LevelButtons::LevelButtons() {
    addEventListener(platform::Event::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

void LevelButtons::setTextures(TexturePtr texture, TexturePtr emptyStar, TexturePtr fullStar,
                               TexturePtr lockedTexture) {
    _texture = std::move(texture);
    _emptyStar = std::move(emptyStar);
    _fullStar = std::move(fullStar);
    _lockedTexture = std::move(lockedTexture);
    // A later call just stores the new textures; the face takes them at the next setLocked, the
    // stars at the next setReward of 1 to 3.
    if (!_image) createChildren();
}

void LevelButtons::createChildren() {
    const auto color = platform::Color::rgb(TEXT_COLOR);
    // Named, so that whoever drives the game can tell one part from another
    // ("levelButton1/bestTime").
    _image = std::make_shared<platform::Picture>(_texture);
    _image->setName("face");
    _image->setPosition(12, 0);
    addChild(_image);

    _textField = std::make_shared<platform::TextField>(93, 93, "", FONT, 50, color);
    _textField->setName("levelNumber");
    _textField->setAutoScale(true);
    _textField->setPosition(12, 0);
    addChild(_textField);

    // Until setRecord and setReward are called, the button shows this bare label and three empty
    // stars.
    _recordTextField = std::make_shared<platform::TextField>(193, 93, "Your best:", FONT, 30, color);
    _recordTextField->setName("bestTime");
    _recordTextField->setAutoScale(true);
    _recordTextField->setPosition(-40, 110);
    addChild(_recordTextField);

    _star1 = std::make_shared<platform::Picture>(_emptyStar);
    _star1->setPosition(0, 100);
    _star2 = std::make_shared<platform::Picture>(_emptyStar);
    _star2->setPosition(38, 100);
    _star3 = std::make_shared<platform::Picture>(_emptyStar);
    _star3->setPosition(76, 100);
    _star1->setName("star1");
    _star2->setName("star2");
    _star3->setName("star3");
    addChild(_star1);
    addChild(_star2);
    addChild(_star3);
}

void LevelButtons::show(platform::Picture& picture, const TexturePtr& texture) {
    picture.setTexture(texture);
    // The new texture may differ in size from the old one.
    picture.readjustSize();
}

void LevelButtons::setLevel(double level) {
    _level = level;
    _textField->setText(fw::formatNumber(level));
}

void LevelButtons::setLocked(bool locked) {
    _locked = locked;
    // Forgets a touch under way; otherwise, unlocking before the finger lifts would let the old
    // touch trigger the button.
    if (locked) _tracking = false;
    show(*_image, locked ? _lockedTexture : _texture);
    // The stars and the best time are not touched here; they stay as setReward and setRecord left
    // them.
    _textField->setVisible(!locked);
}

void LevelButtons::setReward(double reward) {
    _reward = reward;
    // An earlier reward of 0 or -1 may have hidden the stars, so they are brought back before the
    // value is looked at.
    for (auto* star : {&_star1, &_star2, &_star3}) (*star)->setVisible(true);
    if (reward == -1 || reward == 0) {
        for (auto* star : {&_star1, &_star2, &_star3}) (*star)->setVisible(false);
    } else if (reward == 1 || reward == 2 || reward == 3) {
        // A reward of 2 fills star1 and star2 and empties star3, so stars left full by an earlier
        // 3 are reset.
        show(*_star1, _fullStar);
        show(*_star2, reward >= 2 ? _fullStar : _emptyStar);
        show(*_star3, reward >= 3 ? _fullStar : _emptyStar);
    }
}

void LevelButtons::setRecord(double record) {
    _record = record;
    _recordTextField->setVisible(false);
    if (record > 0) {
        // Anything below a millisecond is cut off: 62.5 seconds gives 62500.
        const auto ms = static_cast<std::int64_t>(record * 1000);
        _recordTextField->setText("Your best: " +
                                  fw::ConvertMsToTime::getDuration(ms, fw::ConvertMsToTime::SHOW_COLON).string);
        _recordTextField->setVisible(true);
    }
}

void LevelButtons::onTouch(platform::Event& event) {
    // The cast is unchecked and relies on this handler being registered for TOUCH events alone.
    auto& touch = static_cast<platform::TouchEvent&>(event);
    if (_locked) return;
    switch (touch.phase()) {
        case platform::TouchPhase::Began:
            _tracking = true;
            // A second finger takes over: after touches 1 and 2 begin, lifting 1 does nothing and
            // lifting 2 triggers once.
            _touchId = touch.touch().id;
            break;
        case platform::TouchPhase::Moved:
            break;
        case platform::TouchPhase::Ended:
            // Wherever the finger is lifted: the tap belongs to where it began.
            if (_tracking && touch.touch().id == _touchId) {
                // Cleared before the event goes out, so listeners run with the touch already
                // finished.
                _tracking = false;
                dispatchEventWith(platform::Event::TRIGGERED, true);
            }
            break;
        case platform::TouchPhase::Cancelled:
            // Ends the tracking without an event, so a cancelled touch never counts as a tap.
            if (touch.touch().id == _touchId) _tracking = false;
            break;
    }
}

}  // namespace mj
