#pragma once
// The level-completed popup comes alive when it opens: its three stars pop
// in one after another, each full star with a small burst of star
// particles, over a short completion jingle ("LevelCompletedSFX", under the
// sound setting). The stars keep their textures and visibility, which the
// board controller sets: the animation only scales them, so a popup closed
// mid-way loses nothing.
//
// Runs on the clock of the stage the popups layer is on; off a stage it
// shows the stars as they are.

#include <memory>
#include <string_view>

#include "framework/sounds/SoundService.h"
#include "mahjong/view/feedback/RunningTweens.h"
#include "platform/display/DisplayObject.h"

namespace mj {

class MahjongScreenComponent;

class CompletionFeedbackView {
public:
    static constexpr const char* POPUP = "levelCompleted";
    static constexpr double FIRST_STAR_DELAY = 0.25;
    static constexpr double STAR_STEP = 0.3;
    static constexpr double STAR_SECONDS = 0.35;
    static constexpr int BURST_PARTICLES = 14;

    // Both must outlive the view.
    CompletionFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& popups);

    // Called whenever a popup has been queued; acts on the completion popup.
    void popupQueued(std::string_view popupName);

private:
    void popIn(int star, platform::Juggler& juggler);
    void burst(platform::DisplayObject& star, platform::Juggler& juggler);

    fw::SoundService& _soundService;
    MahjongScreenComponent& _popups;
    RunningTweens _stars;
};

}  // namespace mj
