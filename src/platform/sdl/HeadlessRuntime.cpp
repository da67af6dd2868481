/*
 * Drives the stage on a virtual clock and a software surface, with SDL's event queue as the only
 * way in for touches and resizes. injectTouch and resizeWindow push an SDL event and then call
 * processEvents, which hands the queue to the router and runs posted notifications. advance does
 * the same after each clock step, so input and timers interleave in time order. The renderer,
 * frame driver and router each hold on to the one made before, which fixes the order they are
 * built in and, reversed, torn down in.
 */
#include "platform/sdl/HeadlessRuntime.h"

#include <stdexcept>
#include <utility>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {

namespace {
// The touch device injected fingers belong to (any id but SDL's mouse's).
constexpr SDL_TouchID INJECTED_TOUCH_DEVICE = 1;
}  // namespace

HeadlessRuntime::SdlEvents::SdlEvents() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL events: ") + SDL_GetError());
    }
}

HeadlessRuntime::SdlEvents::~SdlEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

HeadlessRuntime::HeadlessRuntime(int width, int height, StageShape shape)
    : _clock(std::make_shared<VirtualClock>()),
      _time(_clock),
      _audio(SdlAudio::open(SdlAudio::Output::Dummy)),
      _audioInstalled(_audio) {
    _target = createTarget(width, height);
    _renderer = std::make_unique<SdlRenderer>(_target.renderer);
    _frames = std::make_unique<FrameDriver>(*_renderer, _clock);
    const int stageWidth = shape == StageShape::Window ? SdlEventRouter::stageWidthFor(width, height, height) : width;
    _router = std::make_unique<SdlEventRouter>(*_frames, *_renderer, nullptr,
                                               SdlEventRouter::StageMode::Letterbox, stageWidth, height);
    // Pushed SDL events from earlier runtimes or tests must not leak in.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    _frames->start();
}

// Dependents go first: the router refers to the frame driver and renderer, and the renderer draws
// through the target, so the target is destroyed last.
HeadlessRuntime::~HeadlessRuntime() {
    _router.reset();
    _frames.reset();
    _renderer.reset();
    destroyTarget(_target);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

HeadlessRuntime::Target HeadlessRuntime::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the headless stage needs a size");
    Target target;
    target.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target.surface) target.renderer = SDL_CreateSoftwareRenderer(target.surface);
    // One check covers both failures, since without a surface the renderer stays null too; a
    // surface without a renderer is freed before throwing.
    if (!target.renderer) {
        if (target.surface) SDL_FreeSurface(target.surface);
        throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    return target;
}

void HeadlessRuntime::destroyTarget(Target target) {
    if (target.renderer) SDL_DestroyRenderer(target.renderer);
    if (target.surface) SDL_FreeSurface(target.surface);
}

void HeadlessRuntime::resizeWindow(int width, int height) {
    // Made first, so that a bad size or a failed allocation throws while the old target is still
    // in use.
    Target next = createTarget(width, height);
    // The textures move to the new renderer before the old one goes.
    _renderer->retarget(next.renderer);
    destroyTarget(std::exchange(_target, next));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = width;
    e.window.data2 = height;
    if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("cannot resize: ") + SDL_GetError());
    processEvents();
}

// A refused event sets _closed for good, but the rest of the queue is still handled. Notifications
// run until a pass finds none, so one posted by another is handled in the same call.
void HeadlessRuntime::processEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!_router->handle(e)) _closed = true;
    }
    while (_notifications.runPending() > 0) _frames->sceneMayHaveChanged();
}

void HeadlessRuntime::advance(double ms) {
    // Written as a negation so that NaN is refused along with negative times.
    if (!(ms >= 0)) throw std::invalid_argument("time can only move forward");
    processEvents();
    double target = _clock->monotonicMs() + ms;
    while (_clock->step(target)) {
        _frames->sceneMayHaveChanged();
        processEvents();
    }
    // Covers what is left after the last step: with a target of 1500 and the clock at 1490, it
    // adds 10.
    _clock->advance(target - _clock->monotonicMs());
    dropStartupImageOnceDrawn();
}

void HeadlessRuntime::injectTouch(std::int64_t id, TouchPhase phase, float x, float y) {
    if (phase == TouchPhase::Cancelled) {
        throw std::invalid_argument("A cancelled touch comes from the window, not from a finger event");
    }
    SDL_Event e{};
    e.type = phase == TouchPhase::Began ? SDL_FINGERDOWN : phase == TouchPhase::Ended ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = INJECTED_TOUCH_DEVICE;
    e.tfinger.fingerId = id;
    const Letterbox& box = _renderer->letterbox();
    // SDL finger positions are fractions of the window, so stage coordinates become window pixels
    // first: pixel 512 of 1024 gives 0.5.
    e.tfinger.x = float(box.toWindowX(x) / _renderer->outputWidth());
    e.tfinger.y = float(box.toWindowY(y) / _renderer->outputHeight());
    e.tfinger.pressure = phase == TouchPhase::Ended ? 0.f : 1.f;
    if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("cannot inject a touch: ") + SDL_GetError());
    processEvents();
}

void HeadlessRuntime::tap(float x, float y, std::int64_t id) {
    injectTouch(id, TouchPhase::Began, x, y);
    injectTouch(id, TouchPhase::Ended, x, y);
}

Image HeadlessRuntime::capture() {
    if (Scene* scene = _frames->scene()) scene->render(*_renderer);
    return _renderer->readPixels();
}

void HeadlessRuntime::screenshot(const std::filesystem::path& pngPath) { writePngFile(capture(), pngPath); }

}  // namespace platform
