#pragma once
// Drives a scene at 60 frames per second on the loop's timers, and only while
// there is something to show: after a frame in which nothing changed or
// animated the driver stops ticking, so a still screen costs no CPU at all.
// The loop calls sceneMayHaveChanged() after each touch, timer tick or
// notification; if the scene then needs drawing, frames resume, the first
// one a frame period later with the time since that moment (not since the
// last frame before the pause, which would make animations jump).
//
// The scene renders whole frames itself (beginFrame ... endFrame).

#include <memory>

#include "platform/loop/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerService.h"

namespace platform {

class FrameDriver {
public:
    static constexpr double FRAMES_PER_SECOND = 60;

    FrameDriver(Renderer& renderer, std::shared_ptr<TimerService> timers);

    // Not owned; nullptr for none.
    void setScene(Scene* scene);
    Scene* scene() const { return _scene; }

    // Stopped, no frame advances or draws the scene.
    void start();
    void stop();
    bool running() const { return _running; }

    void sceneMayHaveChanged();
    // Draws at once the frame that frames resuming after a pause would draw
    // a frame period later, so that what a tap changes shows without that
    // wait; later frames follow a period apart. The device loop calls it
    // after each piece of work.
    void drawResumedFrameNow();
    // The next frame draws even if the scene reports no change (the window
    // was exposed or resized, the rendering context was restored).
    void requestRedraw();

    // Off, frames still advance the scene but leave drawing to whoever reads
    // the picture (a headless run that only takes screenshots). The scene
    // then never reports itself drawn, so frames keep ticking.
    void setDrawing(bool drawing) { _drawing = drawing; }
    bool drawing() const { return _drawing; }

    // True while frames are being ticked.
    bool ticking() const { return _timer.running(); }
    int framesRendered() const { return _rendered; }

private:
    void frame();

    Renderer& _renderer;
    std::shared_ptr<TimerService> _timers;
    Timer _timer;
    Scene* _scene = nullptr;
    bool _running = false;
    bool _redraw = true;
    bool _drawing = true;
    double _lastFrame = 0;
    bool _resumed = false;  // ticking since the last pause, no frame yet
    int _rendered = 0;
};

}  // namespace platform
