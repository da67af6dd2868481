/*
 * Ties the screen to the stage it is on through a weak pointer and one resize listener, set on
 * arrival and removed on leaving or destruction.
 */
#include "platform/controls/Screen.h"

#include "platform/display/Stage.h"

namespace platform {

Screen::Screen() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this) follow(stage());
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) unfollow();
    });
}

Screen::~Screen() { unfollow(); }

void Screen::follow(Stage* s) {
    // Drops any earlier listener first, so that a single resize is not handled twice.
    unfollow();
    if (!s) return;
    _stage = s->weak_from_this();
    _resizeListener = s->addEventListener(Event::RESIZE, [this](Event&) {
        // The size is taken before RESIZE goes out, so listeners read the new one.
        takeSize();
        dispatchEventWith(Event::RESIZE);
    });
    takeSize();
}

void Screen::unfollow() {
    // The listener captures this, so it must not stay on a stage that outlives the screen.
    if (auto s = _stage.lock()) s->removeEventListener(_resizeListener);
    _stage.reset();
    _resizeListener = 0;
}

void Screen::takeSize() {
    if (Stage* s = stage()) {
        _width = s->stageWidth();
        _height = s->stageHeight();
    }
}

}  // namespace platform
