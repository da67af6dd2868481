#pragma once
// The board's answers to play, drawn over the board and played through the
// sound service under its on/off setting:
//
// - a removed pair fades and grows away for REMOVAL_SECONDS, as pictures of
//   the two tiles on a layer of their own above the board container: the
//   tiles themselves have already left the board and its state;
// - a tap on a blocked tile shakes that tile for SHAKE_SECONDS and knocks;
// - a match chimes ("MatchSFX"), after the tap's click.
//
// Everything runs on the clock of the stage the board is on; off a stage
// (headless tests of the rules) it shows nothing.

#include <memory>
#include <vector>

#include "framework/sounds/SoundService.h"
#include "mahjong/view/feedback/BoardFeedback.h"
#include "mahjong/view/feedback/RunningTweens.h"
#include "platform/display/Container.h"

namespace mj {

class MahjongScreenComponent;

class BoardFeedbackView : public BoardFeedback {
public:
    static constexpr double REMOVAL_SECONDS = 0.2;
    static constexpr double REMOVAL_SCALE = 1.25;
    static constexpr double SHAKE_SECONDS = 0.3;
    // Board units either side, and swings in the shake's time.
    static constexpr double SHAKE_AMPLITUDE = 5;
    static constexpr int SHAKE_SWINGS = 3;
    // The layer of fading pictures, beside the board container.
    static constexpr const char* EFFECTS_LAYER = "mahjongEffects";

    // Both must outlive the view.
    BoardFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& mainComponent);

    void pairRemoved(const MahjongTile& first, const MahjongTile& second) override;
    void tileBlocked(MahjongTile& tile) override;

    // The layer, once a pair has been removed.
    std::shared_ptr<platform::Container> effectsLayer() const { return _layer.lock(); }

private:
    void fadeOut(const MahjongTile& tile, platform::Container& layer, platform::Juggler& juggler);
    std::shared_ptr<platform::Container> layerOver(platform::Container& board);

    struct Shake {
        std::weak_ptr<platform::DisplayObject> tile;
        std::shared_ptr<platform::Tween> tween;
    };

    fw::SoundService& _soundService;
    MahjongScreenComponent& _mainComponent;
    std::weak_ptr<platform::Container> _layer;
    RunningTweens _fades;
    std::vector<Shake> _shakes;
};

}  // namespace mj
