/*
 * Builds a button from a picture and a label inside one inner container, so that both shrink
 * together while the button's own area stays fixed. Touches go through PressTracking, and the step
 * it reports drives showPressed, the one place that sets the pressed flag, scale and offset.
 * Texture changes and disabling go through it as well, which keeps the look in line with the flag.
 */
#include "platform/display/Button.h"

#include <stdexcept>

#include "platform/display/TouchEvent.h"

namespace platform {

Button::Button(std::shared_ptr<const Texture> upState, std::string text, std::shared_ptr<const Texture> downState)
    : _up(std::move(upState)), _down(std::move(downState)) {
    if (!_up) throw std::invalid_argument("A button needs an up texture");
    _w = _up->width();
    _h = _up->height();
    _contents = std::make_shared<Container>();
    _body = std::make_shared<Picture>(_up);
    _label = std::make_shared<TextField>(_w, _h, std::move(text));
    _label->setTouchable(false);
    _contents->addChild(_body);
    _contents->addChild(_label);
    addChild(_contents);
    addEventListener(Event::TOUCH, [this](Event& e) { onTouch(e); });
}

void Button::setUpState(std::shared_ptr<const Texture> texture) {
    if (!texture) throw std::invalid_argument("A button needs an up texture");
    _up = std::move(texture);
    _w = _up->width();
    _h = _up->height();
    _body->setTexture(_up);
    _body->readjustSize();
    _label->setSize(_w, _h);
    // The body was just given the up texture; this puts the down texture back if the button is
    // held.
    showPressed(_pressed);
}

void Button::setDownState(std::shared_ptr<const Texture> texture) {
    _down = std::move(texture);
    showPressed(_pressed);
}

const std::string& Button::text() const { return _label->text(); }
void Button::setText(std::string text) { _label->setText(std::move(text)); }

void Button::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!enabled) {
        _press.reset();
        showPressed(false);
    }
}

DisplayObject* Button::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void Button::showPressed(bool pressed) {
    _pressed = pressed;
    _body->setTexture(pressed && _down ? _down : _up);
    // Half of the lost size goes to each side: a button 100 wide without a down texture gets k =
    // 0.9 and an offset of 5, so its contents span 5 to 95.
    double k = pressed && !_down ? SCALE_WHEN_DOWN : 1;
    _contents->setScale(k);
    _contents->setPosition(_w * (1 - k) / 2, _h * (1 - k) / 2);
}

void Button::onTouch(Event& event) {
    if (!_enabled) return;
    const PressTracking::Result press = _press.onTouch(static_cast<TouchEvent&>(event), *this);
    switch (press.step) {
        case PressTracking::Step::Pressed:
        case PressTracking::Step::Moved:
            showPressed(press.over);
            break;
        case PressTracking::Step::Released:
            // The look goes back to up before TRIGGERED is sent, so listeners find the button
            // already released.
            showPressed(false);
            if (press.over) dispatchEventWith(Event::TRIGGERED, true);
            break;
        case PressTracking::Step::Cancelled:
            showPressed(false);
            break;
        case PressTracking::Step::None:
            break;
    }
}

}  // namespace platform
