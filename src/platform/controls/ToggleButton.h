#pragma once
// A button of the controls kit whose look is chosen by its state (up, down,
// hover, disabled) and, as a toggle, by whether it is selected. Each state
// can have its own skin (the background) and icon (drawn over everything
// else, centred on the skin); a state without one of its own falls back
// on the selected default (when selected), then the same state unselected,
// then the default. An icon set to nullptr for a state means "no icon"
// there, not "fall back".
//
// A tap is a touch that began on the button and ends over it (or anywhere,
// with setTriggersWhenReleasedOutside). A toggle flips its selection first
// (CHANGE) and then sends TRIGGERED, which bubbles, so listeners of the tap
// see the new selection. A disabled button ignores touches but keeps them
// from what lies beneath.
//
// The skin is always the bottom child and the icon the top one; children
// added by a subclass go between. The button's area is its children's
// bounds, and it is hit as a whole.

#include <map>
#include <memory>

#include "platform/controls/ButtonState.h"
#include "platform/display/Container.h"
#include "platform/display/PressTracking.h"

namespace platform {

class ToggleButton : public Container {
public:
    ToggleButton();

    void setDefaultSkin(std::shared_ptr<DisplayObject> skin);
    void setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin);
    void setSkin(ButtonState state, bool selected, std::shared_ptr<DisplayObject> skin);
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon);
    void setDefaultSelectedIcon(std::shared_ptr<DisplayObject> icon);
    void setIcon(ButtonState state, bool selected, std::shared_ptr<DisplayObject> icon);

    ButtonState currentState() const { return _state; }
    // The skin and icon shown now (nullptr for none).
    const std::shared_ptr<DisplayObject>& currentSkin() const { return _currentSkin; }
    const std::shared_ptr<DisplayObject>& currentIcon() const { return _currentIcon; }

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isToggle() const { return _toggle; }
    void setIsToggle(bool toggle) { _toggle = toggle; }
    bool isSelected() const { return _selected; }
    // Sends CHANGE when the selection changes.
    void setSelected(bool selected);
    bool triggersWhenReleasedOutside() const { return _releasedOutside; }
    void setTriggersWhenReleasedOutside(bool v) { _releasedOutside = v; }

    DisplayObject* hitTest(const Point& local) override;

protected:
    // Puts the right skin and icon in place; subclasses call it after
    // changing what those would be.
    void refresh();

private:
    struct Key {
        ButtonState state;
        bool selected;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    using Slot = std::map<Key, std::shared_ptr<DisplayObject>>;

    const std::shared_ptr<DisplayObject>* pick(const Slot& slots, const std::shared_ptr<DisplayObject>* selectedDefault,
                                               const std::shared_ptr<DisplayObject>* fallback) const;
    void setState(ButtonState state);
    void onTouch(Event& event);

    Slot _skins, _icons;
    std::shared_ptr<DisplayObject> _defaultSkin, _defaultSelectedSkin, _defaultIcon, _defaultSelectedIcon;
    std::shared_ptr<DisplayObject> _currentSkin, _currentIcon;
    ButtonState _state = ButtonState::Up;
    bool _enabled = true, _toggle = false, _selected = false, _releasedOutside = false;
    PressTracking _press;
};

}  // namespace platform
