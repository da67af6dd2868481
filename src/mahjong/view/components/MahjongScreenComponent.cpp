#include "mahjong/view/components/MahjongScreenComponent.h"

#include <stdexcept>

#include "framework/view/layout/LayoutAttributes.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

namespace mj {

MahjongScreenComponent::MahjongScreenComponent(std::string componentName, fw::ComponentBuilder& componentBuilder,
                                               fw::GameAssets& gameAssets, std::string textureAtlasName,
                                               bool shownAtStart, const char* backgroundName)
    : fw::BaseLayoutComponent(SCREEN_NAME, componentName), _backgroundName(backgroundName) {
    setName(std::move(componentName));
    setComponentBuilder(&componentBuilder);
    setGameAssets(&gameAssets);
    setTextureAtlasName(std::move(textureAtlasName));
    setDebug(false);
    platform::DisplayObject::setVisible(shownAtStart);
    setUpWhenFirstOnStage([this] { finishSetUp(); });
}

void MahjongScreenComponent::finishSetUp() {
    if (_backgroundName) {
        fw::BaseLayoutComponent::updateTexture(_backgroundName, BACKGROUND_TEXTURE);
        auto background = component<platform::Picture>(_backgroundName);
        background->readjustSize();
        // Centred on the middle of the design, however wide the art is; its
        // y stays where the document puts it.
        background->setX(512 - background->width() / 2);
        recentre();
    }
    addEventListener(platform::Event::TRIGGERED, [this](platform::Event& event) { onClick(event); });
}

void MahjongScreenComponent::recentre() {
    // The base places a centred component by its width as if its content
    // began at its left edge. A background wider than the design, centred
    // on design x 512, reaches out on both sides, and placing by the width
    // alone would push the whole screen left; the middle of the bounds goes
    // to the middle of the stage instead, which is the same for content
    // within the design.
    const auto definition = layoutBuilder().getComponentDefinition(screenName(), componentName());
    if (fw::LayoutAttributes::text(definition, "position") != HCentre) return;
    const platform::Rectangle bounds = getBounds(this);
    setX(stageWidth() / 2 - (bounds.x + bounds.width / 2) * scaleX());
}

void MahjongScreenComponent::onClick(platform::Event& event) {
    platform::DisplayObject* target = event.target();
    if (!target || !routes(*target)) return;
    const std::string name = target->name();
    if (!callRegisteredListener(name)) onUnregisteredTap(name);
}

void MahjongScreenComponent::onUnregisteredTap(const std::string&) {}

platform::DisplayObject& MahjongScreenComponent::object(std::string_view name) const {
    auto found = component(name);
    if (!found) throw std::out_of_range("No component named " + std::string(name));
    return *found;
}

bool MahjongScreenComponent::hasComponent(std::string_view name) const { return component(name) != nullptr; }

bool MahjongScreenComponent::isVisible(std::string_view name) const { return object(name).visible(); }

void MahjongScreenComponent::setVisible(std::string_view name, bool visible) { object(name).setVisible(visible); }

double MahjongScreenComponent::x(std::string_view name) const { return object(name).x(); }

void MahjongScreenComponent::setX(std::string_view name, double x) { object(name).setX(x); }

void MahjongScreenComponent::setText(std::string_view name, const std::string& text) {
    auto* field = dynamic_cast<platform::TextField*>(&object(name));
    if (!field) throw std::invalid_argument(std::string(name) + " is not a text field");
    field->setText(text);
}

void MahjongScreenComponent::updateTexture(std::string_view imageName, std::string_view textureName) {
    fw::BaseLayoutComponent::updateTexture(imageName, textureName);
}

platform::Container& MahjongScreenComponent::container(std::string_view name) {
    auto* found = dynamic_cast<platform::Container*>(&object(name));
    if (!found) throw std::invalid_argument(std::string(name) + " is not a container");
    return *found;
}

std::shared_ptr<const platform::Texture> MahjongScreenComponent::texture(std::string_view name) const {
    auto found = gameAssets()->getAtlasTexture(textureAtlasName(), std::string(name));
    if (!found) throw std::runtime_error("Cannot find texture with name " + std::string(name));
    return found;
}

void MahjongScreenComponent::registerClickListener(const std::string& name, LayoutComponentAccess::Listener listener) {
    fw::BaseLayoutComponent::registerClickListener(name, ClickListener(std::move(listener)));
}

void MahjongScreenComponent::addPopupToQueue(std::string_view popupName) {
    fw::BaseLayoutComponent::addPopupToQueue(std::string(popupName));
}

void MahjongScreenComponent::removePopupFromQueue(std::string_view popupName) {
    fw::BaseLayoutComponent::removePopupFromQueue(popupName);
}

}  // namespace mj
