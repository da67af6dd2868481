/*
 * Passes true for shownAtStart, so this screen is visible from construction, and lets a tap
 * through when its target casts to a button.
 */
#include "mahjong/view/components/MahjongModesComponent.h"

#include "platform/display/Button.h"

namespace mj {

MahjongModesComponent::MahjongModesComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                                             std::string textureAtlasName)
    : MahjongScreenComponent(COMPONENT_NAME, componentBuilder, gameAssets, std::move(textureAtlasName), true,
                             "Background") {}

bool MahjongModesComponent::routes(const platform::DisplayObject& target) const {
    // Classes derived from Button pass too.
    return dynamic_cast<const platform::Button*>(&target) != nullptr;
}

}  // namespace mj
