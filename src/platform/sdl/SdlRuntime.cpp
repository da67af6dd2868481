#include "platform/sdl/SdlRuntime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/sdl/SdlAudio.h"
#include "platform/time/TimeSources.h"

namespace platform {

SdlRuntime::SdlVideo::SdlVideo() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Each input arrives once, as itself: the router takes fingers and the
    // mouse separately.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
}

SdlRuntime::SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

SdlRuntime::SdlRuntime(SdlRuntimeOptions options)
    : _timers(systemTimerQueue()), _audio(SdlAudio::open()), _audioInstalled(_audio),
      _notifications([this] {
          SDL_Event wake{};
          wake.type = _wakeEvent;
          SDL_PushEvent(&wake);
      }) {
    _wakeEvent = SDL_RegisterEvents(1);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    int w = options.width, h = options.height;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) w = mode.w, h = mode.h;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer) {
        SDL_DestroyWindow(_window);
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer);
    _frames = std::make_unique<FrameDriver>(*_renderer, _timers);
    SDL_GetWindowSize(_window, &w, &h);
    _router = std::make_unique<SdlEventRouter>(
        *_frames, *_renderer, _window,
        options.stageFollowsWindow ? SdlEventRouter::StageMode::FollowWindow : SdlEventRouter::StageMode::Letterbox,
        w, h);
    _frames->start();
}

SdlRuntime::~SdlRuntime() {
    _router.reset();
    _frames.reset();
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
}

void SdlRuntime::showStartupImage(std::shared_ptr<const Image> image) {
    if (_startup) _renderer->destroyTexture(_startup);
    _startup = _renderer->createTexture(std::move(image));
    _renderer->drawStretched(_startup);
}

void SdlRuntime::quit() {
    _quit = true;  // read on the loop after the wake-up below
    post([] {});
}

bool SdlRuntime::handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && _startup && _frames->framesRendered() == 0 &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        if (!_router->handle(e)) return false;
        _renderer->drawStretched(_startup);
        return true;
    }
    return _router->handle(e);
}

void SdlRuntime::afterWork() {
    _frames->sceneMayHaveChanged();
    if (_startup && _frames->framesRendered() > 0) {
        _renderer->destroyTexture(_startup);
        _startup = 0;
    }
}

bool SdlRuntime::runOnce() {
    SDL_Event e;
    bool events = false;
    while (SDL_PollEvent(&e)) {
        if (!handle(e)) return false;
        events = true;
    }
    if (events) afterWork();
    if (_timers->fireDue(_timers->monotonicMs()) > 0) afterWork();
    while (_notifications.runPending() > 0) afterWork();
    return !_quit;
}

std::optional<double> SdlRuntime::msUntilNextWork() const {
    auto deadline = _timers->nextDeadline();
    if (!deadline) return std::nullopt;
    return std::max(0.0, std::ceil(*deadline - _timers->monotonicMs()));
}

void SdlRuntime::run() {
    _quit = false;
    while (runOnce()) {
        // Sleep until the next timer or frame, or until an event comes.
        SDL_Event e;
        int got;
        if (auto deadline = _timers->nextDeadline()) {
            double wait = std::ceil(*deadline - _timers->monotonicMs());
            if (wait <= 0) continue;
            got = SDL_WaitEventTimeout(&e, int(std::min(wait, double(std::numeric_limits<int>::max()))));
        } else {
            got = SDL_WaitEvent(&e);
        }
        if (got && !handle(e)) break;
        if (got) afterWork();
    }
}

}  // namespace platform
