#include "mahjong/view/components/MahjongLevelsComponent.h"

#include "mahjong/view/components/LevelButtons.h"
#include "platform/display/Button.h"

namespace mj {

MahjongLevelsComponent::MahjongLevelsComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                                               std::string textureAtlasName)
    : MahjongScreenComponent(COMPONENT_NAME, componentBuilder, gameAssets, std::move(textureAtlasName), false,
                             "LevelsBackground") {
    addAtlasSprites();
}

void MahjongLevelsComponent::addAtlasSprites() { addAtlasSprite<LevelButtons>(LEVEL_BUTTONS_CLASS); }

bool MahjongLevelsComponent::routes(const platform::DisplayObject& target) const {
    // A container is the target of a tap only when it announced the tap itself.
    return dynamic_cast<const platform::Button*>(&target) || dynamic_cast<const platform::Container*>(&target);
}

}  // namespace mj
