#pragma once
// The game screen and the popups layer as the game builds them: the UI kit's
// components over the game's own layout document and embedded assets, on a
// 1024 x 768 stage, each seen through the view the controllers use.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/domain/ViewProperty.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/view/components/LayoutComponentView.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace test {

// A component that builds itself when it first reaches the stage.
class ScreenComponent : public fw::BaseLayoutComponent {
public:
    ScreenComponent(fw::ComponentBuilder& builder, fw::GameAssets& assets, std::string componentName)
        : BaseLayoutComponent("game", std::move(componentName)) {
        setComponentBuilder(&builder);
        setGameAssets(&assets);
        setTextureAtlasName(fw::ViewProperty::GAME_ATLAS_NAME);
        setUpWhenFirstOnStage();
    }
};

// The controllers' view of a component, with what the tests look at.
class Screen : public mj::LayoutComponentView {
public:
    explicit Screen(fw::BaseLayoutComponent& component) : LayoutComponentView(component) {}

    // A tap on a control: it must be on the stage and shown, it and every
    // container around it, and have a listener.
    void tap(const std::string& name) {
        const auto object = component().component(name);
        if (!object) throw std::out_of_range("No control " + name);
        for (const platform::DisplayObject* o = object.get(); o; o = o->parent()) {
            if (!o->visible()) throw std::logic_error(name + " is hidden and takes no tap");
        }
        if (!object->stage()) throw std::logic_error(name + " is not on the stage");
        if (!component().callRegisteredListener(name)) throw std::out_of_range("No listener for " + name);
    }
    bool hasListener(const std::string& name) const { return component().hasRegisteredListener(name); }
    std::string text(const std::string& name) const { return component().component<platform::TextField>(name)->text(); }
    // Whether the image shows the atlas texture of that name.
    bool shows(const std::string& image, const std::string& textureName) const {
        return component().component<platform::Picture>(image)->texture() == texture(textureName);
    }
    const std::vector<std::string>& queue() const { return component().popupQueue(); }
};

struct GameScreens {
    fw::GameAssets assets;
    fw::LayoutDefinition definition;
    fw::LayoutBuilder layoutBuilder{definition};
    fw::ComponentBuilder componentBuilder{layoutBuilder};
    bool loaded = load();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    std::shared_ptr<ScreenComponent> mainComponent = onStage("gameScreen");
    std::shared_ptr<ScreenComponent> popupsComponent = onStage("gamePopups");
    Screen main{*mainComponent};
    Screen popups{*popupsComponent};

    bool boardShown() const { return main.isVisible("mahjongContainer"); }
    bool barShown() const { return main.isVisible("smallButtonsContainer"); }

private:
    bool load() {
        assets.init(std::make_shared<mj::AssetEmbeds>());
        assets.setContentScaleFactor(1);
        definition.parseLayoutFile(assets.getGameXml());
        return true;
    }
    std::shared_ptr<ScreenComponent> onStage(const char* name) {
        auto component = std::make_shared<ScreenComponent>(componentBuilder, assets, name);
        stage->addChild(component);
        return component;
    }
};

}  // namespace test
