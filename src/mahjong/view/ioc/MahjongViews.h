#pragma once
// The view container: the layout definition with the builders over it, the
// four screen components, the screen that stacks them, the game view, and
// the feedback pieces the controllers call around the rules.
// Built once by MahjongViewsBuilder; it lives as long as the game.

#include <memory>

#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/view/components/MahjongGamePopups.h"
#include "mahjong/view/components/MahjongGameView.h"
#include "mahjong/view/components/MahjongLevelsComponent.h"
#include "mahjong/view/components/MahjongMainComponent.h"
#include "mahjong/view/components/MahjongModesComponent.h"
#include "mahjong/view/components/MahjongScreen.h"
#include "mahjong/view/feedback/BoardFeedbackView.h"
#include "mahjong/view/feedback/ClockFeedbackView.h"
#include "mahjong/view/feedback/CompletionFeedbackView.h"

namespace mj {

class MahjongViews {
public:
    struct Members {
        std::unique_ptr<fw::LayoutDefinition> layoutDefinition;
        std::unique_ptr<fw::LayoutBuilder> layoutBuilder;
        std::unique_ptr<fw::ComponentBuilder> componentBuilder;
        std::shared_ptr<MahjongGamePopups> mahjongGamePopups;
        std::shared_ptr<MahjongModesComponent> mahjongModesComponent;
        std::shared_ptr<MahjongLevelsComponent> mahjongLevelsComponent;
        std::shared_ptr<MahjongMainComponent> mahjongMainComponent;
        std::shared_ptr<MahjongScreen> mahjongScreen;
        std::unique_ptr<MahjongGameView> mahjongGameView;
        std::unique_ptr<BoardFeedbackView> boardFeedback;
        std::unique_ptr<ClockFeedbackView> clockFeedback;
        std::unique_ptr<CompletionFeedbackView> completionFeedback;
    };

    explicit MahjongViews(Members members) : _m(std::move(members)) {}
    MahjongViews(const MahjongViews&) = delete;
    MahjongViews& operator=(const MahjongViews&) = delete;

    // Gives the layout definition the game's document and puts the screen
    // into root, which must be on the stage.
    void init(platform::Container& root) { _m.mahjongGameView->initialise(*_m.layoutDefinition, root); }

    fw::LayoutDefinition& layoutDefinition() const { return *_m.layoutDefinition; }
    fw::LayoutBuilder& layoutBuilder() const { return *_m.layoutBuilder; }
    fw::ComponentBuilder& componentBuilder() const { return *_m.componentBuilder; }
    MahjongScreen& mahjongScreen() const { return *_m.mahjongScreen; }
    MahjongGameView& mahjongGameView() const { return *_m.mahjongGameView; }
    MahjongGamePopups& mahjongGamePopups() const { return *_m.mahjongGamePopups; }
    MahjongModesComponent& mahjongModesComponent() const { return *_m.mahjongModesComponent; }
    MahjongLevelsComponent& mahjongLevelsComponent() const { return *_m.mahjongLevelsComponent; }
    MahjongMainComponent& mahjongMainComponent() const { return *_m.mahjongMainComponent; }
    BoardFeedbackView& boardFeedback() const { return *_m.boardFeedback; }
    ClockFeedbackView& clockFeedback() const { return *_m.clockFeedback; }
    CompletionFeedbackView& completionFeedback() const { return *_m.completionFeedback; }

private:
    Members _m;
};

}  // namespace mj
