#pragma once
// The game screen: the board ("mahjongContainer"), the level title, the
// button bar and the clock. It routes taps on buttons and scalable buttons;
// the tiles are neither, and the board controller listens to each tile itself.

#include "mahjong/view/components/MahjongScreenComponent.h"

namespace mj {

class MahjongMainComponent : public MahjongScreenComponent {
public:
    static constexpr const char* COMPONENT_NAME = "gameScreen";

    MahjongMainComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                         std::string textureAtlasName);

    // The game screen uses no atlas sprite classes.
    void addAtlasSprites() {}

protected:
    bool routes(const platform::DisplayObject& target) const override;
};

}  // namespace mj
