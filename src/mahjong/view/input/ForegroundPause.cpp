/*
 * Subscribes after _controls is built, so the deactivate callback finds it ready to check and
 * press.
 */
#include "mahjong/view/input/ForegroundPause.h"

#include "platform/loop/AppLifecycle.h"

namespace mj {

ForegroundPause::ForegroundPause(MahjongViews& views)
    : _controls(views), _deactivate(platform::AppLifecycle::instance().onDeactivate([this] {
          if (_controls.levelInPlay()) _controls.press("smallPauseButton");
      })) {}

}  // namespace mj
