#pragma once
// The mode screen, the first one the player sees: the four mode buttons and
// the winnable-deals switch.
// It routes taps on plain buttons only.

#include "mahjong/view/components/MahjongScreenComponent.h"

namespace mj {

class MahjongModesComponent : public MahjongScreenComponent {
public:
    static constexpr const char* COMPONENT_NAME = "modeScreen";

    MahjongModesComponent(fw::ComponentBuilder& componentBuilder, fw::GameAssets& gameAssets,
                          std::string textureAtlasName);

protected:
    bool routes(const platform::DisplayObject& target) const override;
};

}  // namespace mj
