#pragma once
// What the four screen components of the game share: they stand in screen
// "game" of the layout document under their component name, take the shared
// component builder, the asset registry and the atlas, start shown or
// hidden, set themselves up when they first reach the stage (the three
// screens centring the background on the design), and route taps that bubble
// up from their content to the listeners that controllers register by
// control name. Which tapped objects a component routes is its own rule.
//
// Controllers reach the components through LayoutComponentAccess: named
// objects of the shared registry, tap listeners by name, the popup queue.

#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "mahjong/controller/domain/LayoutComponentAccess.h"
#include "platform/display/Event.h"

namespace mj {

class MahjongScreenComponent : public fw::BaseLayoutComponent, public LayoutComponentAccess {
public:
    static constexpr const char* SCREEN_NAME = "game";
    static constexpr const char* BACKGROUND_TEXTURE = "game/bg/MahjongBackground";

    // LayoutComponentAccess, over the registry that the component shares
    // with the other three once it is built.
    bool hasComponent(std::string_view name) const override;
    bool isVisible(std::string_view name) const override;
    void setVisible(std::string_view name, bool visible) override;
    double x(std::string_view name) const override;
    void setX(std::string_view name, double x) override;
    void setText(std::string_view name, const std::string& text) override;
    void updateTexture(std::string_view imageName, std::string_view textureName) override;
    platform::Container& container(std::string_view name) override;
    std::shared_ptr<const platform::Texture> texture(std::string_view name) const override;
    void registerClickListener(const std::string& name, LayoutComponentAccess::Listener listener) override;
    void addPopupToQueue(std::string_view popupName) override;
    void removePopupFromQueue(std::string_view popupName) override;

    // The tap router: calls the listener registered under the tapped
    // control's name, if the component routes that kind of control.
    void onClick(platform::Event& event);

    // The component's own visibility (which screen is shown) and place,
    // beside those of its named objects above.
    using platform::DisplayObject::setVisible;
    using platform::DisplayObject::setX;
    using platform::DisplayObject::x;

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
    platform::DisplayObject& object(std::string_view name) const;

    const char* _backgroundName;
};

}  // namespace mj
