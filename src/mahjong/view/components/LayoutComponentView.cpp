/*
 * Resolves the names controllers use into display objects of one component. Every lookup by
 * control name goes through object(), which throws for an unknown name, so the typed accessors
 * only have to check the kind of what came back. Textures take another path: they come from the
 * component's atlas through its asset registry.
 */
#include "mahjong/view/components/LayoutComponentView.h"

#include <stdexcept>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace mj {

platform::DisplayObject& LayoutComponentView::object(std::string_view name) const {
    const auto found = _component.component(name);
    if (!found) throw std::out_of_range("No component " + std::string(name) + " in " + _component.componentName());
    return *found;
}

void LayoutComponentView::setText(std::string_view name, const std::string& text) {
    platform::DisplayObject& found = object(name);
    // A button's text is its label.
    if (auto* button = dynamic_cast<platform::Button*>(&found)) {
        button->textField().setText(text);
        return;
    }
    auto* field = dynamic_cast<platform::TextField*>(&found);
    if (!field) throw std::invalid_argument(std::string(name) + " is not a text field");
    field->setText(text);
}

platform::Container& LayoutComponentView::container(std::string_view name) {
    auto* found = dynamic_cast<platform::Container*>(&object(name));
    // An unknown name has already thrown in object(), so null here means an object of another
    // kind.
    if (!found) throw std::invalid_argument(std::string(name) + " is not a container");
    return *found;
}

LevelButtonAccess& LayoutComponentView::levelButton(std::string_view name) {
    // A cast across to an interface that DisplayObject knows nothing of; it succeeds for objects
    // whose class derives from both.
    auto* found = dynamic_cast<LevelButtonAccess*>(&object(name));
    if (!found) throw std::invalid_argument(std::string(name) + " is not a level button");
    return *found;
}

std::shared_ptr<const platform::Texture> LayoutComponentView::texture(std::string_view name) const {
    fw::GameAssets* assets = _component.gameAssets();
    // Without an asset registry the lookup counts as a missing texture and ends in the same
    // exception.
    auto found = assets ? assets->getAtlasTexture(_component.textureAtlasName(), std::string(name)) : nullptr;
    if (!found) throw std::runtime_error("Cannot find texture with name " + std::string(name));
    return found;
}

}  // namespace mj
