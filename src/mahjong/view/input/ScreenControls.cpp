/*
 * Reads visibility and the popup queue from the views at each call and keeps no copy, so the
 * answers follow the current screens. A press passes its checks in turn: the name is registered,
 * the control is shown on the stage and, with popups open, it lies within the top one.
 */
#include "mahjong/view/input/ScreenControls.h"

#include "mahjong/view/components/GameScreenNames.h"
#include "platform/display/Event.h"

namespace mj {

namespace {

// An object counts as inside itself, so the top popup can be pressed by its own name.
bool inside(const platform::DisplayObject& object, const platform::DisplayObject& ancestor) {
    for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace

bool ScreenControls::shownOnStage(const platform::DisplayObject& object) {
    if (!object.stage()) return false;
    for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return true;
}

const std::vector<std::string>& ScreenControls::popups() const { return _views.mahjongGamePopups().popupQueue(); }

bool ScreenControls::gameScreenShown() const { return _views.mahjongMainComponent().visible(); }

bool ScreenControls::levelScreenShown() const { return _views.mahjongLevelsComponent().visible(); }

bool ScreenControls::levelInPlay() const {
    const MahjongMainComponent& main = _views.mahjongMainComponent();
    return gameScreenShown() && popups().empty() && main.isVisible(GameScreenNames::MAHJONG_CONTAINER) &&
           main.isVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER);
}

bool ScreenControls::press(std::string_view name) const {
    const auto& registry = _views.componentBuilder().dynamicDisplayObjects();
    auto found = registry.find(name);
    if (found == registry.end() || !found->second || !shownOnStage(*found->second)) return false;
    // The popups' cover takes every touch but those on the top popup.
    if (!popups().empty()) {
        // A top popup that is not in the registry blocks every press.
        auto top = registry.find(popups().back());
        if (top == registry.end() || !top->second || !inside(*found->second, *top->second)) return false;
    }
    // Sent as bubbling, so that the screen above the control can route it. The result says that
    // the event was sent, not that a listener acted on it.
    found->second->dispatchEventWith(platform::Event::TRIGGERED, true);
    return true;
}

}  // namespace mj
