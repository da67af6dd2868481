/*
 * Advances and draws the scene from a repeating timer that runs only while needed.
 * sceneMayHaveChanged() starts the timer; frame() stops it once nothing changes.
 */
#include "platform/loop/FrameDriver.h"

namespace platform {

FrameDriver::FrameDriver(Renderer& renderer, std::shared_ptr<TimerService> timers)
    : _renderer(renderer),
      _timers(std::move(timers)),
      _timer(_timers, 1000.0 / FRAMES_PER_SECOND, [this] { frame(); }) {}

void FrameDriver::setScene(Scene* scene) {
    _scene = scene;
    requestRedraw();
}

void FrameDriver::start() {
    _running = true;
    requestRedraw();
}

void FrameDriver::stop() {
    _running = false;
    _timer.stop();
}

void FrameDriver::requestRedraw() {
    _redraw = true;
    sceneMayHaveChanged();
}

void FrameDriver::sceneMayHaveChanged() {
    // While ticking, restarting would reset _lastFrame and lose elapsed time.
    if (!_running || !_scene || _timer.running()) return;
    if (_redraw || _scene->needsRedraw()) {
        _lastFrame = _timers->monotonicMs();
        _timer.start();
        _resumed = true;
    }
}

void FrameDriver::drawResumedFrameNow() {
    // Only the first frame after a pause is brought forward; frame() clears _resumed, so repeated
    // calls within a period draw nothing more.
    if (!_resumed || !_timer.running()) return;
    frame();
    if (!_timer.running()) return;
    _timer.stop();
    _timer.start();  // the next frame a whole period after this one
}

void FrameDriver::frame() {
    _resumed = false;
    double now = _timers->monotonicMs();
    double elapsed = now - _lastFrame;
    _lastFrame = now;
    if (!_scene) {
        _timer.stop();
        return;
    }
    _scene->advanceTime(elapsed);
    // Asked after advancing and before drawing: true while anything changed
    // or animates, whatever drawing then resets.
    bool changed = _scene->needsRedraw();
    if (_drawing && (changed || _redraw)) {
        // A requested redraw makes the renderer drop what it remembers of the last frame before
        // the scene renders.
        if (_redraw) _renderer.forgetLastFrame();
        _redraw = false;
        _scene->render(_renderer);
        ++_rendered;
        // Lets the timer stop right after this drawing, without one more idle tick.
        if (_scene->stillAfterRender()) changed = false;
    }
    if (!changed) _timer.stop();
}

}  // namespace platform
