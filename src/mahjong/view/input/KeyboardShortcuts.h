#pragma once
// The keyboard on the desktop and the web. Each key presses the control a
// player would tap, so it does exactly what that control does, penalties
// included, and nothing where the control could not be tapped:
//
//   Escape   closes the top popup (its close, play or back-to-menu button),
//            or pauses the level in play, or goes from the level screen back
//            to the modes
//   Ctrl+Z   undo            H   hint            S   re-deal
//   Ctrl+Y, Ctrl+Shift+Z   redo
//
// (F11 and Alt+Enter, full screen, are the window's own.)

#include "mahjong/view/input/ScreenControls.h"
#include "platform/input/KeyboardInput.h"
#include "platform/loop/Subscription.h"

namespace mj {

class KeyboardShortcuts {
public:
    // Listens from construction; the views must outlive this object.
    explicit KeyboardShortcuts(MahjongViews& views);

    // Whether the key pressed a control.
    bool keyDown(const platform::KeyPress& key) const;

private:
    bool escape() const;

    ScreenControls _controls;
    platform::Subscription _keys;
};

}  // namespace mj
