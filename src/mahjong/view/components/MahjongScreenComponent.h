#pragma once
// What the four screen components of the game share: they stand in screen
// "game" of the layout document under their component name, take the shared
// component builder, the asset registry and the atlas, start shown or
// hidden, set themselves up when they first reach the stage (the three
// screens centring the background on the design), and route taps that bubble
// up from their content to the listeners that controllers register by
// control name. Which tapped objects a component routes is its own rule.
//
// Each component is also the controllers' view of itself
// (LayoutComponentView): named objects of the shared registry, tap listeners
// by name, the popup queue.

#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "mahjong/view/components/LayoutComponentView.h"
#include "platform/display/Event.h"

namespace mj {

class MahjongScreenComponent : public fw::BaseLayoutComponent, public LayoutComponentView {
public:
    static constexpr const char* SCREEN_NAME = "game";
    static constexpr const char* BACKGROUND_TEXTURE = "game/bg/MahjongBackground";

    // The tap router: calls the listener registered under the tapped
    // control's name, if the component routes that kind of control.
    void onClick(platform::Event& event);

    // Both bases know these names. The component's own place stands beside
    // those of its named objects; the registry is reached by name or as a
    // whole; visibility, listeners and popups go through the controllers'
    // view of the component, which shows or hides the component itself too.
    using LayoutComponentView::setVisible;
    using platform::DisplayObject::x;
    using LayoutComponentView::x;
    using platform::DisplayObject::setX;
    using LayoutComponentView::setX;
    using fw::BaseLayoutComponent::component;
    using LayoutComponentView::component;
    using LayoutComponentView::updateTexture;
    using LayoutComponentView::registerClickListener;
    using LayoutComponentView::addPopupToQueue;
    using LayoutComponentView::removePopupFromQueue;

protected:
    // backgroundName: the background image to centre, or nullptr for none.
    MahjongScreenComponent(std::string componentName, fw::ComponentBuilder& componentBuilder,
                           fw::GameAssets& gameAssets, std::string textureAtlasName, bool shownAtStart,
                           const char* backgroundName);

    // Whether a tap on this object is routed by its name.
    virtual bool routes(const platform::DisplayObject& target) const = 0;
    // A routed tap whose name has no listener; nothing by default.
    virtual void onUnregisteredTap(const std::string& name);

private:
    void finishSetUp();
    void recentre();

    const char* _backgroundName;
};

}  // namespace mj
