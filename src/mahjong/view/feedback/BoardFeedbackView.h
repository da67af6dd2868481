#pragma once
// The board's answers to play, drawn over the board and played through the
// sound service under its on/off setting:
//
// - a removed pair fades and grows away for REMOVAL_SECONDS, as pictures of
//   the two tiles on a layer of their own above the board container: the
//   tiles themselves have already left the board and its state;
// - a tap on a blocked tile shakes that tile for SHAKE_SECONDS and knocks;
// - a match chimes ("MatchSFX"), after the tap's click;
// - a pair put back (undo, the CHASE clock) drops into place from above,
//   fading in, in RETURN_SECONDS, and its tiles are marked for a moment
//   (MahjongTile::markReturned);
// - after a re-deal each tile slides to its place from where a tile of its
//   face stood before, in REDEAL_SECONDS: the tiles are seen to swap.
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
    static constexpr double RETURN_SECONDS = 0.35;
    // Board units above its place that a returning tile starts from.
    static constexpr double RETURN_DROP = 40;
    static constexpr double REDEAL_SECONDS = 0.45;

    // Both must outlive the view.
    BoardFeedbackView(fw::SoundService& soundService, MahjongScreenComponent& mainComponent);

    void pairRemoved(const MahjongTile& first, const MahjongTile& second) override;
    void tileBlocked(MahjongTile& tile) override;
    void pairReturned(MahjongTile& first, MahjongTile& second) override;
    void redealt(const std::vector<TileSpot>& before, const std::vector<std::shared_ptr<MahjongTile>>& after) override;

    // Whether a return or a re-deal is still moving tiles.
    bool moving() const { return !_moves.empty(); }

    // The layer, once a pair has been removed.
    std::shared_ptr<platform::Container> effectsLayer() const { return _layer.lock(); }

private:
    void fadeOut(const MahjongTile& tile, platform::Container& layer, platform::Juggler& juggler);
    // Moves the tile from (fromX, fromY) to where it stands now.
    void moveIn(MahjongTile& tile, double fromX, double fromY, bool fadesIn, double seconds, platform::Juggler& juggler);
    std::shared_ptr<platform::Container> layerOver(platform::Container& board);

    struct Shake {
        std::weak_ptr<platform::DisplayObject> tile;
        std::shared_ptr<platform::Tween> tween;
    };

    fw::SoundService& _soundService;
    MahjongScreenComponent& _mainComponent;
    std::weak_ptr<platform::Container> _layer;
    RunningTweens _fades;
    // Returns and re-deals: each tile's tween ends at its own place, so a
    // new one finishes the old first.
    RunningTweens _moves;
    std::vector<Shake> _shakes;
};

}  // namespace mj
