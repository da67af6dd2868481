#pragma once
// The level screen: six level buttons, the page arrows and the way back to
// the modes. It routes taps on buttons and on every container that
// announces a tap, which are the level buttons (and scalable buttons).

#include "mahjong/view/components/MahjongScreenComponent.h"

namespace mj {

class MahjongLevelsComponent : public MahjongScreenComponent {
public:
    static constexpr const char* COMPONENT_NAME = "levelScreen";
    static constexpr const char* LEVEL_BUTTONS_CLASS = "LevelButtons";

    MahjongLevelsComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                           std::string textureAtlasName);

    // Registers the level button class that the document's sprites name.
    void addAtlasSprites();

protected:
    bool routes(const platform::DisplayObject& target) const override;
};

}  // namespace mj
