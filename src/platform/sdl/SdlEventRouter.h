#pragma once
// What the device runtime and the headless runtime do with an SDL event, so
// that both take exactly the same path: fingers and the mouse become stage
// touches through the renderer's letterbox, window and application events
// become activation changes, resizes and redraws, and a lost rendering
// context is recovered.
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

namespace platform {

class SdlEventRouter {
public:
    // The id of the mouse's touch; finger ids are SDL's.
    static constexpr std::int64_t MOUSE_TOUCH_ID = -1;

    enum class StageMode {
        Letterbox,    // the stage keeps its size, scaled into the window (desktop)
        FollowWindow  // the stage is the window's size (mobile, full screen)
    };

    SdlEventRouter(FrameDriver& frames, SdlRenderer& renderer, SDL_Window* window, StageMode mode,
                   int stageWidth, int stageHeight);

    // False when the application is asked to end.
    bool handle(const SDL_Event& event);

    // Recomputes the stage's place in the output (after a resize).
    void layout();
    // The stage's place in the output; touches are mapped back through it.
    const Letterbox& letterbox() const { return _renderer.letterbox(); }

private:
    void touch(std::int64_t id, TouchPhase phase, double windowX, double windowY);
    void windowEvent(const SDL_WindowEvent& event);
    void updateActivation();
    double pixelsPerWindowPointX() const;
    double pixelsPerWindowPointY() const;

    FrameDriver& _frames;
    SdlRenderer& _renderer;
    SDL_Window* _window;
    StageMode _mode;
    int _stageWidth, _stageHeight;

    bool _focused = true, _minimized = false, _hidden = false, _background = false;
    std::map<std::int64_t, Touch> _down;  // touches that began and have not ended
};

}  // namespace platform
