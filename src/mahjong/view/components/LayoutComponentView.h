/*
 * Adapts a BaseLayoutComponent to the interface the controllers use. Calls about one named object
 * mostly resolve it through object() first, while visibility of the whole, textures, taps and
 * popups are handed to the component. The view keeps no state besides its reference, so what it
 * reports is the component's current state.
 */
#pragma once
// A screen component as the controllers see it: its registry of named
// objects, its tap listeners and its popup queue, reached by control name.

#include "framework/view/component/BaseLayoutComponent.h"
#include "mahjong/view/components/LayoutComponentAccess.h"

namespace mj {

class LayoutComponentView : public LayoutComponentAccess {
public:
    // The component must outlive the view.
    explicit LayoutComponentView(fw::BaseLayoutComponent& component) : _component(component) {}

    void setVisible(bool visible) override { _component.setVisible(visible); }
    // Answers false for a missing name where object() would throw, so a caller can ask before it
    // touches a part.
    bool hasComponent(std::string_view name) const override { return _component.component(name) != nullptr; }
    bool isVisible(std::string_view name) const override { return object(name).visible(); }
    void setVisible(std::string_view name, bool visible) override { object(name).setVisible(visible); }
    double x(std::string_view name) const override { return object(name).x(); }
    void setX(std::string_view name, double x) override { object(name).setX(x); }
    void setText(std::string_view name, const std::string& text) override;
    // Does not pass through object(), so the component itself decides what happens with an unknown
    // image name.
    void updateTexture(std::string_view imageName, std::string_view textureName) override {
        _component.updateTexture(imageName, textureName);
    }
    platform::Container& container(std::string_view name) override;
    LevelButtonAccess& levelButton(std::string_view name) override;
    std::shared_ptr<const platform::Texture> texture(std::string_view name) const override;
    void registerClickListener(const std::string& name, Listener listener) override {
        _component.registerClickListener(name, fw::BaseLayoutComponent::ClickListener(std::move(listener)));
    }
    // MahjongGamePopups overrides this and calls it first, then runs its own callback.
    void addPopupToQueue(std::string_view popupName) override { _component.addPopupToQueue(std::string(popupName)); }
    void removePopupFromQueue(std::string_view popupName) override { _component.removePopupFromQueue(popupName); }

    fw::BaseLayoutComponent& component() const { return _component; }

private:
    // Const so that the const getters can use it; the object it returns can still be changed, as
    // it belongs to the component.
    platform::DisplayObject& object(std::string_view name) const;

    fw::BaseLayoutComponent& _component;
};

}  // namespace mj
