#include "mahjong/view/input/KeyboardShortcuts.h"

#include <string>

#include "platform/loop/AppLifecycle.h"

namespace mj {

namespace {

// How each popup is left, by the suffix of its button's name: help and the
// achievements close, the pause popup resumes, the outcome popups go back
// to the level screen.
constexpr const char* LEAVING_BUTTONS[] = {"CloseButtons", "PlayButtons", "BackToMenuButtons"};

}  // namespace

KeyboardShortcuts::KeyboardShortcuts(MahjongViews& views)
    : _controls(views),
      _keys(platform::KeyboardInput::getInstance().onKeyDown([this](const platform::KeyPress& key) { keyDown(key); })) {}

bool KeyboardShortcuts::keyDown(const platform::KeyPress& key) const {
    // A portrait window is covered by the hint to turn it: no finger reaches
    // a control, and no key may resume a paused level behind it.
    if (key.alt || platform::AppLifecycle::getInstance().portrait()) return false;
    if (key.key == "Escape" && !key.ctrl) return escape();
    if ((key.key == "Z" && key.ctrl && key.shift) || (key.key == "Y" && key.ctrl)) return _controls.press("smallRedoButton");
    if (key.key == "Z" && key.ctrl) return _controls.press("smallUndoButton");
    if (key.ctrl) return false;
    if (key.key == "H") return _controls.press("smallNextStepButton");
    if (key.key == "S") return _controls.press("smallShuffleButton");
    return false;
}

bool KeyboardShortcuts::escape() const {
    if (!_controls.popups().empty()) {
        const std::string& top = _controls.popups().back();
        for (const char* suffix : LEAVING_BUTTONS) {
            if (_controls.press(top + suffix)) return true;
        }
        return false;
    }
    if (_controls.gameScreenShown()) return _controls.press("smallPauseButton");
    if (_controls.levelScreenShown()) return _controls.press("backToModesButton");
    return false;
}

}  // namespace mj
