/*
 * Shows the skin and icon that fit the button's state and selection, and turns touches into state
 * changes, selection and TRIGGERED. The setters end in refresh(), which asks pick() for both looks
 * and swaps children only where the choice has changed. Touches go through _press, whose steps
 * decide the state and whether a release counts as a tap.
 */
#include "platform/controls/ToggleButton.h"

#include "platform/display/TouchEvent.h"

namespace platform {

ToggleButton::ToggleButton() {
    addEventListener(Event::TOUCH, [this](Event& e) { onTouch(e); });
}

void ToggleButton::setDefaultSkin(std::shared_ptr<DisplayObject> skin) {
    _defaultSkin = std::move(skin);
    refresh();
}

void ToggleButton::setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin) {
    _defaultSelectedSkin = std::move(skin);
    refresh();
}

void ToggleButton::setSkin(ButtonState state, bool selected, std::shared_ptr<DisplayObject> skin) {
    if (skin) {
        _skins[{state, selected}] = std::move(skin);
    } else {
        // Without an entry, pick() goes on to its fallbacks for this state.
        _skins.erase({state, selected});
    }
    refresh();
}

void ToggleButton::setDefaultIcon(std::shared_ptr<DisplayObject> icon) {
    _defaultIcon = std::move(icon);
    refresh();
}

void ToggleButton::setDefaultSelectedIcon(std::shared_ptr<DisplayObject> icon) {
    _defaultSelectedIcon = std::move(icon);
    refresh();
}

void ToggleButton::setIcon(ButtonState state, bool selected, std::shared_ptr<DisplayObject> icon) {
    // Unlike in setSkin(), null is stored: pick() finds the entry and the button shows no icon in
    // that state instead of the default one.
    _icons[{state, selected}] = std::move(icon);
    refresh();
}

// Looks for the exact state and selection first. A selected button then takes the selected default
// and, failing that, the unselected look of its state; the plain default comes last. So with a
// selected default set, a look given for Up unselected is not used while selected. The result
// points into the slots or at a default, and the object it points at may be null.
const std::shared_ptr<DisplayObject>* ToggleButton::pick(const Slot& slots,
                                                         const std::shared_ptr<DisplayObject>* selectedDefault,
                                                         const std::shared_ptr<DisplayObject>* fallback) const {
    auto find = [&](ButtonState s, bool sel) -> const std::shared_ptr<DisplayObject>* {
        auto it = slots.find({s, sel});
        return it == slots.end() ? nullptr : &it->second;
    };
    // Hover looks like up unless it has a look of its own.
    ButtonState states[2] = {_state, _state == ButtonState::Hover ? ButtonState::Up : _state};
    for (ButtonState s : states) {
        if (auto* p = find(s, _selected)) return p;
    }
    if (_selected) {
        if (selectedDefault) return selectedDefault;
        for (ButtonState s : states) {
            if (auto* p = find(s, false)) return p;
        }
    }
    return fallback;
}

void ToggleButton::refresh() {
    const auto* skin = pick(_skins, _defaultSelectedSkin ? &_defaultSelectedSkin : nullptr, &_defaultSkin);
    const auto* icon = pick(_icons, _defaultSelectedIcon ? &_defaultSelectedIcon : nullptr, &_defaultIcon);
    std::shared_ptr<DisplayObject> newSkin = skin ? *skin : nullptr, newIcon = icon ? *icon : nullptr;

    if (newSkin != _currentSkin) {
        // The parent is checked because the old skin may have been moved elsewhere since.
        if (_currentSkin && _currentSkin->parent() == this) removeChild(*_currentSkin);
        _currentSkin = newSkin;
        // Index 0 keeps the skin behind the icon and any other child.
        if (_currentSkin) addChildAt(_currentSkin, 0);
    }
    if (newIcon != _currentIcon) {
        if (_currentIcon && _currentIcon->parent() == this) removeChild(*_currentIcon);
        _currentIcon = newIcon;
        if (_currentIcon) addChild(_currentIcon);
    } else if (_currentIcon && getChildIndex(*_currentIcon) != numChildren() - 1) {
        // Something was added over it: the icon stays on top.
        setChildIndex(*_currentIcon, numChildren() - 1);
    }
    if (_currentIcon && _currentSkin) {
        Rectangle s = _currentSkin->getBounds(this);
        // Centres the icon on the skin. A position places the pivot, so the scaled pivot is added:
        // on a skin 100 wide at 0, an icon 40 wide with pivot 10 at scale 2 goes to 30 + 20 = 50.
        _currentIcon->setPosition(s.x + (s.width - _currentIcon->width()) / 2 + _currentIcon->pivotX() * _currentIcon->scaleX(),
                                  s.y + (s.height - _currentIcon->height()) / 2 + _currentIcon->pivotY() * _currentIcon->scaleY());
    }
}

void ToggleButton::setState(ButtonState state) {
    if (state == _state) return;
    _state = state;
    refresh();
}

void ToggleButton::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Forgets a press in progress, so that it cannot end as a tap after the button has been
    // switched off and on.
    _press.reset();
    setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

void ToggleButton::setSelected(bool selected) {
    // CHANGE is sent for real changes only, whether they come from a tap or from code.
    if (selected == _selected) return;
    _selected = selected;
    refresh();
    dispatchEventWith(Event::CHANGE);
}

DisplayObject* ToggleButton::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // The whole bounding rectangle takes the touch, and the button answers in place of its
    // children. A disabled button is still hit here; onTouch() then ignores the event.
    return getBounds(this).contains(local) ? this : nullptr;
}

void ToggleButton::onTouch(Event& event) {
    if (!_enabled) return;
    const PressTracking::Result press = _press.onTouch(static_cast<TouchEvent&>(event), *this);
    switch (press.step) {
        case PressTracking::Step::Pressed:
        case PressTracking::Step::Moved:
            // Sliding off the button shows it at rest, and sliding back on shows it pressed again.
            setState(press.over ? ButtonState::Down : ButtonState::Up);
            break;
        case PressTracking::Step::Released:
            setState(ButtonState::Up);
            // A release away from the button counts only when _releasedOutside is set.
            if (!_releasedOutside && !press.over) return;
            // Selection changes first, so CHANGE comes before TRIGGERED and listeners of the
            // latter see the new value.
            if (_toggle) setSelected(!_selected);
            dispatchEventWith(Event::TRIGGERED, true);
            break;
        case PressTracking::Step::Cancelled:
            setState(ButtonState::Up);
            break;
        case PressTracking::Step::None:
            break;
    }
}

}  // namespace platform
