#include "platform/sdl/SdlRuntime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <stdexcept>

#include "platform/audio/PageAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/files/DataDirectory.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/time/TimeSources.h"

namespace platform {

namespace {

// MAHJONG_TRACE_FRAMES=1 writes one line to stderr when the start-up image or
// a frame has been presented and when a press or release arrives, with the
// steady clock's milliseconds, so that a tool outside the process can time
// start-up and taps against the same clock. Off, it costs one test.
bool tracesFrames() {
    static const bool on = [] {
        const char* v = std::getenv("MAHJONG_TRACE_FRAMES");
        return v && *v && *v != '0';
    }();
    return on;
}

void traceLine(const char* what, int n) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "mahjong-trace %s %d %.3f\n", what, n, ms);
}

bool isSoftwareGl(const char* name) {
    if (!name) return false;
    const std::string text(name);
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("swrast") != std::string::npos;
}

// The choice the options and the environment make, Automatic where neither
// chooses.
RendererChoice askedRenderer(RendererChoice choice) {
    if (choice == RendererChoice::Automatic) {
        const char* asked = std::getenv("MAHJONG_RENDERER");
        if (asked && std::string(asked) == "software") choice = RendererChoice::Software;
        if (asked && std::string(asked) == "gpu") choice = RendererChoice::Gpu;
        const char* sdlAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (sdlAsked && std::string(sdlAsked) == "software") choice = RendererChoice::Software;
    }
    return choice;
}

// Whether, choosing automatically, a GPU renderer is worth trying, decided
// without loading any GL library (that alone costs a software GL tens of
// megabytes and a tenth of a second).
bool mayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (always && *always && std::string(always) != "0") return false;
    if (isSoftwareGl(std::getenv("GALLIUM_DRIVER"))) return false;
    // No GPU device: whatever GL there is rasterises on the CPU.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;  // phones, the web (WebGL is the only path) and other desktops
#endif
}

// Of the display's usable area, the share of the height the first window
// takes, and the most of the width it may take.
constexpr double FIRST_WINDOW_HEIGHT_SHARE = 0.8;
constexpr double FIRST_WINDOW_WIDTH_SHARE = 0.9;
constexpr int DESIGN_WIDTH = 4, DESIGN_HEIGHT = 3;
// How much of a remembered window must lie on a display to open it there.
constexpr int MIN_VISIBLE = 64;

bool onSomeDisplay(const WindowPlacement& p) {
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(d, &bounds) != 0) continue;
        const int overlapW = std::min(p.x + p.width, bounds.x + bounds.w) - std::max(p.x, bounds.x);
        const int overlapH = std::min(p.y + p.height, bounds.y + bounds.h) - std::max(p.y, bounds.y);
        if (overlapW >= MIN_VISIBLE && overlapH >= MIN_VISIBLE) return true;
    }
    return false;
}

// The first window on the main display: 4:3, 80 % of the usable height or
// 90 % of the usable width, whichever is smaller; none without a display.
std::optional<SDL_Rect> fittedToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    int h = static_cast<int>(usable.h * FIRST_WINDOW_HEIGHT_SHARE);
    int w = h * DESIGN_WIDTH / DESIGN_HEIGHT;
    if (w > usable.w * FIRST_WINDOW_WIDTH_SHARE) {
        w = static_cast<int>(usable.w * FIRST_WINDOW_WIDTH_SHARE);
        h = w * DESIGN_HEIGHT / DESIGN_WIDTH;
    }
    return SDL_Rect{usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

}  // namespace

SdlRuntime::SdlVideo::SdlVideo() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Each input arrives once, as itself: the router takes fingers and the
    // mouse separately.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
#if defined(__linux__) && !defined(__ANDROID__)
    // The game reads keys, never typed text: Xlib's input method need not
    // parse the locale's whole compose table, about a tenth of the start.
    // A compose file the user chose stays.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
}

SdlRuntime::SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

SdlRuntime::SdlRuntime(SdlRuntimeOptions options)
    : SdlStageRuntime([this] {
          SDL_Event wake{};
          wake.type = _wakeEvent;
          SDL_PushEvent(&wake);
      }),
      _timers(TimeSources::systemTimerQueue()) {
    _wakeEvent = SDL_RegisterEvents(1);
    const RendererChoice choice = askedRenderer(options.renderer);
    const bool gpu = choice == RendererChoice::Gpu || (choice == RendererChoice::Automatic && mayHaveGpu());
    if (!createWindow(options, gpu, choice == RendererChoice::Automatic) && !createWindow(options, false, false)) {
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer);
    _frames = std::make_unique<FrameDriver>(*_renderer, _timers);
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // A letterboxed stage starts in the shape a resize would give it.
    _router = std::make_unique<SdlEventRouter>(
        *_frames, *_renderer, _window,
        options.stageFollowsWindow ? SdlEventRouter::StageMode::FollowWindow : SdlEventRouter::StageMode::Letterbox,
        options.stageFollowsWindow ? w : SdlEventRouter::stageWidthFor(w, h, h), h);
    _frames->start();
}

bool SdlRuntime::createWindow(const SdlRuntimeOptions& options, bool gpu, bool refuseSoftwareGl) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__linux__) || defined(__EMSCRIPTEN__)
    // SDL's GPU renderers here are GL ones: a window made without the flag
    // would be destroyed and made again by SDL_CreateRenderer.
    if (gpu) flags |= SDL_WINDOW_OPENGL;
#endif
    // Without this SDL probes for a GL context to decide how to back the
    // window's surface, loading the GL libraries the software path avoids.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = options.width, h = options.height;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    bool remembered = false;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) w = mode.w, h = mode.h;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (options.placement && onSomeDisplay(*options.placement)) {
            x = options.placement->x, y = options.placement->y;
            w = options.placement->width, h = options.placement->height;
            remembered = true;
        } else if (const auto fitted = options.fitDisplay ? fittedToDisplay() : std::nullopt) {
            x = fitted->x, y = fitted->y, w = fitted->w, h = fitted->h;
        }
    }
    _window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    noteWindowed();
    // Full screen the way the player's key makes it, over the windowed
    // window, so that leaving it returns to the remembered size.
    if (remembered && options.placement->fullScreen) SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    _rendererFlags = gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    _sdlRenderer = SDL_CreateRenderer(_window, -1, _rendererFlags);
    bool softwareGl = false;
    if (_sdlRenderer && gpu && refuseSoftwareGl) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned GL_RENDERER_NAME = 0x1F01;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_sdlRenderer, &info);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (info.name && std::string(info.name).find("opengl") != std::string::npos && getString) {
            softwareGl = isSoftwareGl(reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)));
        }
    }
    if (_sdlRenderer && !softwareGl) return true;
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
    _sdlRenderer = nullptr;
    _window = nullptr;
    return false;
}

void SdlRuntime::noteWindowed() {
    if (!_window || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
        return;
    }
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
}

WindowPlacement SdlRuntime::placement() const {
    WindowPlacement p = _windowed;
    p.fullScreen = _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    return p;
}

SdlRuntime::~SdlRuntime() {
    _router.reset();
    _frames.reset();
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
}

void SdlRuntime::renewRenderer() {
    // A window has one renderer at a time: the old one goes first, its
    // textures before it.
    _renderer->releaseTextures();
    SDL_DestroyRenderer(_sdlRenderer);
    _sdlRenderer = SDL_CreateRenderer(_window, -1, _rendererFlags);
    if (!_sdlRenderer) throw std::runtime_error(std::string("cannot create a renderer again: ") + SDL_GetError());
    _renderer->retarget(_sdlRenderer);
    _frames->requestRedraw();
}

void SdlRuntime::redraw() { _frames->requestRedraw(); }

void SdlRuntime::setHidden(bool hidden) { _router->setHidden(hidden); }

void SdlRuntime::startAudio() {
    if (_audio) return;
#ifdef __EMSCRIPTEN__
    // The browser's own audio plays off the main thread; the mixer's output
    // would be mixed on it.
    try {
        _audio = std::make_shared<PageAudio>();
    } catch (const std::runtime_error& e) {
        log(std::string(e.what()) + "; the game runs without sound");
        _audio = std::make_shared<SilentAudio>();
    }
#else
    _audio = SdlAudio::open(SdlAudio::Output::Device, DataDirectory::path() / "cache");
#endif
    _audioInstalled = std::make_unique<ScopedAudioBackend>(_audio);
}

void SdlRuntime::showStartupImage(std::shared_ptr<const Image> image) {
    SdlStageRuntime::showStartupImage(std::move(image));
    if (tracesFrames()) traceLine("loading", 0);
    startAudio();
}

void SdlRuntime::quit() {
    _quit = true;  // read on the loop after the wake-up below
    post([] {});
}

bool SdlRuntime::handle(const SDL_Event& e) {
    _showNow = _showNow || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN ||
               e.type == SDL_FINGERUP || e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION;
    if (tracesFrames() && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN ||
                           e.type == SDL_FINGERUP)) {
        traceLine(e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN ? "press" : "release", 0);
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        noteWindowed();
    }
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
    // What a touch or a timer (the clock) changed shows at once, in the same
    // wake-up; start-up keeps the frame rhythm (the stage is built over
    // several notifications).
    if (_showNow) _frames->drawResumedFrameNow();
    _showNow = false;
    if (tracesFrames() && _frames->framesRendered() != _tracedFrames) {
        _tracedFrames = _frames->framesRendered();
        traceLine("frame", _tracedFrames);
    }
    if (dropStartupImageOnceDrawn()) {
#ifndef __EMSCRIPTEN__
        // The first screen is up: the music may now be decoded whole, so that
        // the idle game does not decode it in real time.
        if (auto sdl = std::dynamic_pointer_cast<SdlAudio>(_audio)) sdl->decodeInBackground();
#endif
#if defined(__GLIBC__)
        // Start-up's temporary buffers (the images before upload, the
        // layout document) go back to the system instead of idling in the heap.
        malloc_trim(0);
#endif
    }
}

bool SdlRuntime::runOnce() {
    startAudio();
    SDL_Event e;
    bool events = false;
    while (SDL_PollEvent(&e)) {
        if (!handle(e)) return false;
        events = true;
    }
    if (events) afterWork();
    if (_timers->fireDue(_timers->monotonicMs()) > 0) {
        _showNow = true;
        afterWork();
    }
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
