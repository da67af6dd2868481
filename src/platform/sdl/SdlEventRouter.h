#pragma once
// What the device runtime and the headless runtime do with an SDL event, so
// that both take exactly the same path: fingers and the mouse become stage
// touches through the renderer's letterbox, window and application events
// become activation changes, resizes (the window's shape among them:
// portrait or not) and redraws, keys become key presses
// (F11 and Alt+Enter toggle a desktop window's full screen), and a lost
// rendering context is recovered.
//
// Only hiding, minimising and the system's background events take the
// application out of the foreground; a window that merely loses focus is
// still in front of the player and keeps running. Every exposure, showing
// or restoring of the window redraws it.
//
// Fingers and the mouse are separate touches; the events SDL synthesises
// from one for the other are ignored, so one press never arrives twice. A
// move or end of a touch that never began is dropped; touches still down
// when the application is deactivated are ended there, where they were last.

#include <SDL.h>

#include <cstdint>
#include <map>

#include "platform/input/Touch.h"
#include "platform/loop/FrameDriver.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/Timer.h"

namespace platform {

class SdlEventRouter {
public:
    // The id of the mouse's touch; finger ids are SDL's.
    static constexpr std::int64_t MOUSE_TOUCH_ID = -1;

    enum class StageMode {
        // The desktop window: the stage keeps its start-up height and takes
        // the window's shape, scaled into it, for landscape shapes from
        // MIN_ASPECT to MAX_ASPECT; other shapes get the nearest of those,
        // with bars. While the window is being dragged the old stage is
        // scaled into it; the stage changes once the size has stayed
        // SETTLE_MS.
        Letterbox,
        FollowWindow  // the stage is the window's size (mobile, full screen)
    };
    static constexpr double MIN_ASPECT = 4.0 / 3;
    // 2560 × 1080, the widest of the common screens (2.37 : 1).
    static constexpr double MAX_ASPECT = 64.0 / 27;
    static constexpr double SETTLE_MS = 150;

    // The stage width a window of that size gets with a stage of that height.
    static int stageWidthFor(int windowWidth, int windowHeight, int stageHeight);

    SdlEventRouter(FrameDriver& frames, SdlRenderer& renderer, SDL_Window* window, StageMode mode,
                   int stageWidth, int stageHeight);

    // False when the application is asked to end.
    bool handle(const SDL_Event& event);
    // The page or system says at once that the window is hidden or shown
    // again, ahead of the event SDL queues for it (a web page about to be
    // left runs no further pass of the loop).
    void setHidden(bool hidden);

    // Recomputes the stage's place in the output (after a resize).
    void layout();
    // The stage's place in the output; touches are mapped back through it.
    const Letterbox& letterbox() const { return _renderer.letterbox(); }

private:
    void touch(std::int64_t id, TouchPhase phase, double windowX, double windowY);
    void windowEvent(const SDL_WindowEvent& event);
    void keyDown(const SDL_KeyboardEvent& event);
    void settle();
    void updateActivation();
    double pixelsPerWindowPointX() const;
    double pixelsPerWindowPointY() const;

    FrameDriver& _frames;
    SdlRenderer& _renderer;
    SDL_Window* _window;
    StageMode _mode;
    int _stageWidth, _stageHeight;

    bool _minimized = false, _hidden = false, _background = false;
    Timer _settle;
    std::map<std::int64_t, Touch> _down;  // touches that began and have not ended
};

}  // namespace platform
