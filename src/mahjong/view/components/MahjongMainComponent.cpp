/*
 * Starts the game screen hidden, with "MainBackground" as the picture to centre, and picks by the
 * target's dynamic type which bubbled taps may reach a listener.
 */
#include "mahjong/view/components/MahjongMainComponent.h"

#include "framework/view/component/ButtonWithScalableBackground.h"
#include "platform/display/Button.h"

namespace mj {

MahjongMainComponent::MahjongMainComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                                           std::string textureAtlasName)
    : MahjongScreenComponent(COMPONENT_NAME, componentBuilder, gameAssets, std::move(textureAtlasName), false,
                             "MainBackground") {
    addAtlasSprites();
}

bool MahjongMainComponent::routes(const platform::DisplayObject& target) const {
    // Any other target fails both casts, so onClick drops it before it looks up a name.
    return dynamic_cast<const platform::Button*>(&target) ||
           dynamic_cast<const fw::ButtonWithScalableBackground*>(&target);
}

}  // namespace mj
