/*
 * Copies the stage's measurements into the framework's static constants, through recordStageSize
 * both at the start and after a resize. On start the constants and the parsed layout come first
 * and the screen is added last, because reaching the stage is what makes the components build. A
 * resize rewrites the constants, then asks the children already there to fit again.
 */
#include "mahjong/view/components/MahjongGameView.h"

#include <stdexcept>

#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/domain/GameConstants.h"
#include "platform/display/Stage.h"

namespace mj {

MahjongGameView::MahjongGameView(fw::GameAssets& gameAssets, std::shared_ptr<MahjongScreen> mahjongScreen)
    : _gameAssets(gameAssets), _mahjongScreen(std::move(mahjongScreen)) {}

void MahjongGameView::setAspectRatioMode() { fw::GameConstants::ASPECT_RATIO_MODE = fw::GameConstants::LANDSCAPE; }

void MahjongGameView::recordStageSize(const platform::Stage& stage) {
    fw::GameConstants::STAGE_WIDTH = stage.stageWidth();
    fw::GameConstants::STAGE_HEIGHT = stage.stageHeight();
    // Height alone decides the scale: a stage twice the designed height gives 2 on both axes,
    // whatever its width.
    fw::GameConstants::SCALE_X = fw::GameConstants::STAGE_HEIGHT / fw::GameConstants::DESIGNED_GAME_HEIGHT;
    fw::GameConstants::SCALE_Y = fw::GameConstants::SCALE_X;
}

void MahjongGameView::fitToStage(const platform::Stage& stage) {
    recordStageSize(stage);
    for (int i = 0; i < _mahjongScreen->numChildren(); ++i) {
        // A child of another kind casts to null and is passed over.
        if (auto* component = dynamic_cast<fw::BaseLayoutComponent*>(_mahjongScreen->getChildAt(i).get())) {
            component->fitToStage();
        }
    }
}

void MahjongGameView::initialise(fw::LayoutDefinition& layoutDefinition, platform::Container& parent) {
    platform::Stage* stage = parent.stage();
    if (!stage) throw std::logic_error("The game view needs a parent on the stage");
    setAspectRatioMode();
    recordStageSize(*stage);
    // Registers the font and the sounds.
    _gameAssets.setContentScaleFactor(stage->contentScaleFactor());
    // The components look their definitions up as they reach the stage below.
    layoutDefinition.parseLayoutFile(_gameAssets.getGameXml());
    parent.addChild(_mahjongScreen);
}

}  // namespace mj
