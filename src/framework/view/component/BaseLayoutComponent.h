#pragma once
// The base of every screen component: a container bound to one component of
// the layout document. The first time it reaches the stage it builds its
// content, scales itself to the device and places itself horizontally.
// Afterwards it offers controllers named access to its dynamic objects, a
// table of tap listeners by control name, and a popup queue that shows one
// popup at a time over a dark cover that blocks touches to everything
// beneath.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/view/component/AtlasSprites.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/assets/GameAssets.h"
#include "platform/display/Container.h"
#include "platform/display/Scale9Image.h"
#include "platform/xml/XmlElement.h"

namespace fw {

class BaseLayoutComponent : public platform::Container {
public:
    // A listener takes the tapped control's name, or nothing.
    using ClickListener = std::variant<std::function<void()>, std::function<void(const std::string&)>>;

    static constexpr const char* HLeft = "left";
    static constexpr const char* HCentre = "centre";
    static constexpr const char* HRight = "right";

    BaseLayoutComponent(std::string screenName, std::string componentName);

    // Registers a container class for sprites whose "class" is name.
    BaseLayoutComponent& addAtlasSprite(std::string name, AtlasSpriteFactory factory);
    template <class T>
    BaseLayoutComponent& addAtlasSprite(std::string name) {
        return addAtlasSprite(std::move(name), [] { return std::make_shared<T>(); });
    }

    void setDebug(bool debug) { _debug = debug; }
    // The builder and the assets must outlive the component.
    void setComponentBuilder(ComponentBuilder* componentBuilder) { _componentBuilder = componentBuilder; }
    GameAssets* gameAssets() const { return _gameAssets; }
    void setGameAssets(GameAssets* gameAssets) { _gameAssets = gameAssets; }
    const std::string& textureAtlasName() const { return _textureAtlasName; }
    void setTextureAtlasName(std::string name) { _textureAtlasName = std::move(name); }
    LayoutBuilder& layoutBuilder() const;

    const std::string& screenName() const { return _screenName; }
    const std::string& componentName() const { return _componentName; }

    // The set-up steps, in the order a component runs them on its first
    // arrival on the stage (setUpWhenFirstOnStage runs them all).
    void initializeComponent();
    void createComponentBorder(double width = 1024, double height = 768);
    void buildComponent();
    void scaleComponent(std::string_view aspectRatioMode);
    void positionComponent();
    // Lays a component that is set up out again for the stage's size now
    // (the window was resized): its scale, its place, and the cover of an
    // open popup, which keeps spanning the whole stage. The content keeps
    // its state.
    void fitToStage();

    // The registry entry of that name; nullptr when there is none or it was
    // torn down. Before its own build the component sees no entries.
    std::shared_ptr<platform::DisplayObject> component(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> component(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(component(name));
    }

    // At most one listener per name: a second registration replaces the first.
    void registerClickListener(std::string name, ClickListener listener);
    void removeClickListener(std::string_view name);
    bool hasRegisteredListener(std::string_view buttonName) const;
    // Throws std::out_of_range when none is registered.
    const ClickListener& registeredListener(std::string_view buttonName) const;
    // Calls the listener of that name, with the name if it takes one;
    // whether there was one.
    bool callRegisteredListener(const std::string& buttonName) const;

    // Gives the image, or both states of the button, registered under
    // imageName the atlas texture textureName.
    void updateTexture(std::string_view imageName, std::string_view textureName);

    void addBlackCover(double alpha = 0.7);
    void removeBlackCover();
    bool hasBlackCover() const { return _blackCover != nullptr; }

    void addPopupToQueue(std::string_view popupName);
    // Closes the topmost popup; the caller names the popup it closes, which
    // is always the topmost. Ignored when no popup is open.
    void removePopupFromQueue(std::string_view name);
    // Bottom to top; the last is the one shown.
    const std::vector<std::string>& popupQueue() const { return _popupQueue; }

protected:
    // Runs the set-up steps when the component first reaches the stage,
    // then the subclass's own finishing steps.
    void setUpWhenFirstOnStage(std::function<void()> finishing = {});

    // The stage's size, or the size recorded at start-up while the
    // component is not on a stage.
    double stageWidth() const;
    double stageHeight() const;

private:
    ComponentBuilder& builder() const;
    GameAssets& assets() const;

    std::string _screenName, _componentName;
    platform::XmlElement _componentDefinition;
    ComponentBuilder* _componentBuilder = nullptr;
    GameAssets* _gameAssets = nullptr;
    std::string _textureAtlasName;
    bool _debug = false;
    AtlasSprites _atlasSprites;
    // Private and empty until the component's own build, then the
    // builder's shared registry.
    DynamicDisplayObjects _ownDynamicDisplayObjects;
    const DynamicDisplayObjects* _dynamicDisplayObjects = &_ownDynamicDisplayObjects;
    std::map<std::string, ClickListener, std::less<>> _clickListeners;
    std::vector<std::string> _popupQueue;
    std::shared_ptr<platform::Scale9Image> _blackCover;
    bool _setUp = false;
};

}  // namespace fw
