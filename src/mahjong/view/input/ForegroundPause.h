#pragma once
// A level does not go on while the application is away: leaving the
// foreground during play (the game screen with no popup) presses the pause
// button, which opens the pause popup, hides the board and stops the clock;
// the player resumes with the popup's play button. A window turned upright
// (a phone held in portrait, a desktop window dragged narrow: the page or
// PortraitHint covers the game with its hint) pauses the same way. Everything else about leaving and coming back stays
// with the application and the sound service.

#include "mahjong/view/input/ScreenControls.h"
#include "platform/loop/Subscription.h"

namespace mj {

class ForegroundPause {
public:
    // Listens from construction; the views must outlive this object.
    explicit ForegroundPause(MahjongViews& views);

private:
    ScreenControls _controls;
    platform::Subscription _deactivate;
    platform::Subscription _portrait;
};

}  // namespace mj
