#pragma once
// The game's view: prepares the scale factors and the asset registry for the
// stage it is shown on, gives the layout definition the game's document and
// puts the screen on the stage, where the four components build themselves.

#include <memory>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/GameViews.h"
#include "mahjong/view/components/MahjongScreen.h"
#include "platform/display/Stage.h"

namespace mj {

class MahjongGameView : public fw::GameViews {
public:
    MahjongGameView(fw::GameAssets& gameAssets, std::shared_ptr<MahjongScreen> mahjongScreen);

    // The parent must be on the stage: its size and content scale factor
    // decide the scale of everything.
    void initialise(fw::LayoutDefinition& layoutDefinition, platform::Container& parent) override;
    void setAspectRatioMode();
    // After the stage changed size: the scale factors follow, and every
    // component that is set up lays itself out again.
    void fitToStage(const platform::Stage& stage);

private:
    static void recordStageSize(const platform::Stage& stage);

    fw::GameAssets& _gameAssets;
    std::shared_ptr<MahjongScreen> _mahjongScreen;
};

}  // namespace mj
