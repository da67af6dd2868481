/*
 * Turns two lifecycle events, deactivation and a change to portrait, into a pause press during
 * play.
 */
#include "mahjong/view/input/ForegroundPause.h"

#include "platform/loop/AppLifecycle.h"

namespace mj {

namespace {

constexpr const char* PAUSE_BUTTON = "smallPauseButton";

}  // namespace

// _controls is declared before both subscriptions, so it exists before either callback can run and
// outlives them.
ForegroundPause::ForegroundPause(MahjongViews& views)
    : _controls(views),
      _deactivate(platform::AppLifecycle::getInstance().onDeactivate([this] {
          if (_controls.levelInPlay()) _controls.press(PAUSE_BUTTON);
      })),
      _portrait(platform::AppLifecycle::getInstance().onPortrait([this](bool portrait) {
          if (portrait && _controls.levelInPlay()) _controls.press(PAUSE_BUTTON);
      })) {}

}  // namespace mj
