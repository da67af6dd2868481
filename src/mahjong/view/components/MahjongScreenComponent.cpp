#include "mahjong/view/components/MahjongScreenComponent.h"

#include "framework/view/layout/LayoutAttributes.h"
#include "platform/display/Picture.h"

namespace mj {

MahjongScreenComponent::MahjongScreenComponent(std::string componentName, fw::ComponentBuilder& componentBuilder,
                                               fw::GameAssets& gameAssets, std::string textureAtlasName,
                                               bool shownAtStart, const char* backgroundName)
    : fw::BaseLayoutComponent(SCREEN_NAME, componentName),
      LayoutComponentView(static_cast<fw::BaseLayoutComponent&>(*this)),
      _backgroundName(backgroundName) {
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
        background->setShownInBars(true);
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

}  // namespace mj
