/*
 * Assembles the view container from the bottom up, each step taking references to, or shares of,
 * objects made earlier. The result is not yet initialised: MahjongViews::init() must still be
 * called with a root on the stage.
 */
#include "mahjong/view/ioc/MahjongViewsBuilder.h"

#include "framework/view/domain/ViewProperty.h"

namespace mj {

std::unique_ptr<MahjongViews> MahjongViewsBuilder::build() const {
    fw::GameAssets& assets = _gamePlatform.gameAssets();
    const std::string atlas = fw::ViewProperty::GAME_ATLAS_NAME;

    // The objects live on the heap, so references taken here stay valid when m is moved into the
    // container. Members die in reverse order of declaration: the feedback pieces go before the
    // components they were given.
    MahjongViews::Members m;
    m.layoutDefinition = std::make_unique<fw::LayoutDefinition>();
    m.layoutBuilder = std::make_unique<fw::LayoutBuilder>(*m.layoutDefinition);
    m.componentBuilder = std::make_unique<fw::ComponentBuilder>(*m.layoutBuilder);
    m.mahjongGamePopups = std::make_shared<MahjongGamePopups>(*m.componentBuilder, assets, atlas);
    m.mahjongModesComponent = std::make_shared<MahjongModesComponent>(*m.componentBuilder, assets, atlas);
    m.mahjongLevelsComponent = std::make_shared<MahjongLevelsComponent>(*m.componentBuilder, assets, atlas);
    m.mahjongMainComponent = std::make_shared<MahjongMainComponent>(*m.componentBuilder, assets, atlas);
    // The screen gets shared ownership of the four components, while the container keeps its own
    // pointers for the accessors.
    m.mahjongScreen = std::make_shared<MahjongScreen>(m.mahjongGamePopups, m.mahjongModesComponent,
                                                      m.mahjongLevelsComponent, m.mahjongMainComponent);
    m.mahjongGameView = std::make_unique<MahjongGameView>(assets, m.mahjongScreen);
    fw::SoundService& sound = _gamePlatform.soundService();
    m.boardFeedback = std::make_unique<BoardFeedbackView>(sound, *m.mahjongMainComponent);
    m.clockFeedback = std::make_unique<ClockFeedbackView>(sound, *m.mahjongMainComponent);
    m.completionFeedback = std::make_unique<CompletionFeedbackView>(sound, *m.mahjongGamePopups);
    return std::make_unique<MahjongViews>(std::move(m));
}

}  // namespace mj
