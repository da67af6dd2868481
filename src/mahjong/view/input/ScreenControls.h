#pragma once
// The screens as the keyboard and the application's lifecycle see them:
// which screen is shown, whether a level is being played, and pressing a
// named control exactly as a tap on it would (the control announces the tap
// and its screen routes it to the listener a controller registered), but
// only when a finger could reach it: shown, and not beneath an open popup.

#include <string>
#include <string_view>
#include <vector>

#include "mahjong/view/ioc/MahjongViews.h"

namespace mj {

class ScreenControls {
public:
    // The views must outlive this object.
    explicit ScreenControls(MahjongViews& views) : _views(views) {}

    // The popups open, bottom to top.
    const std::vector<std::string>& popups() const;
    bool gameScreenShown() const;
    bool levelScreenShown() const;
    // The game screen with its board and button bar, and no popup over it.
    bool levelInPlay() const;

    // Whether the control was there to press.
    bool press(std::string_view name) const;

    // On the stage, and it and every parent visible.
    static bool shownOnStage(const platform::DisplayObject& object);

private:
    MahjongViews& _views;
};

}  // namespace mj
