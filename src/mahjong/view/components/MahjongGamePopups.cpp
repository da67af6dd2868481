/*
 * Runs the popups layer's side of opening and closing. Queueing a popup also runs the _popupQueued
 * callback when one is set. A tap that reaches onUnregisteredTap closes the top popup, with the
 * name that addPopupButtonHandler recorded for that button, if there is one.
 */
#include "mahjong/view/components/MahjongGamePopups.h"

#include "framework/view/component/ButtonWithScalableBackground.h"
#include "platform/display/Button.h"

namespace mj {

MahjongGamePopups::MahjongGamePopups(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                                     std::string textureAtlasName)
    : MahjongScreenComponent(COMPONENT_NAME, componentBuilder, gameAssets, std::move(textureAtlasName), true,
                             nullptr) {
    addAtlasSprites();
}

void MahjongGamePopups::addPopupButtonHandler(const std::string& closeButton, const std::string& popupName) {
    // Recording the same button again replaces its popup name.
    _popupButtonHandler[closeButton] = popupName;
}

void MahjongGamePopups::addPopupToQueue(std::string_view popupName) {
    LayoutComponentView::addPopupToQueue(popupName);
    // Runs after the popup was handed to the queue, so the callback must not expect to come first.
    if (_popupQueued) _popupQueued();
}

bool MahjongGamePopups::routes(const platform::DisplayObject& target) const {
    // Either button class will do; a target of another kind is not routed.
    return dynamic_cast<const platform::Button*>(&target) ||
           dynamic_cast<const fw::ButtonWithScalableBackground*>(&target);
}

void MahjongGamePopups::onUnregisteredTap(const std::string& name) {
    // The queue closes whatever is on top, so the recorded name (none in this
    // game) only tells which popup the caller meant.
    auto found = _popupButtonHandler.find(name);
    // A button without an entry passes an empty name, and the close still goes ahead.
    fw::BaseLayoutComponent::removePopupFromQueue(found == _popupButtonHandler.end() ? std::string_view()
                                                                                      : found->second);
}

}  // namespace mj
