#pragma once
// The device runtime: the window, its GPU renderer, sound, and the one event
// loop that delivers touches, timer ticks, posted notifications and frames in
// turn. The loop sleeps in SDL_WaitEventTimeout until the next timer or frame
// is due, and frames stop while the scene is still, so an idle game costs
// next to no CPU.
//
// On the desktop the window is resizable: the stage keeps the height the
// window had at start-up and takes the window's landscape shape once a
// resize settles, scaled uniformly into it (bars only for portrait or
// extreme shapes; see SdlEventRouter); F11 and Alt+Enter toggle full screen.
// On phones and tablets the window is the full screen and the stage follows
// its size. Activation follows the operating system's background and
// foreground events, and on the desktop hiding and minimising (not focus).

#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSources.h"
#include "platform/files/WindowPlacement.h"
#include "platform/sdl/SdlEventRouter.h"
#include "platform/sdl/SdlStageRuntime.h"
#include "platform/time/TimerQueue.h"

namespace platform {

// Which SDL renderer draws the window. Automatic takes the GPU's, except
// where the only GL is a software rasteriser (Mesa's llvmpipe, softpipe,
// swrast: no GPU device, Xvfb, a virtual machine), where SDL's own software
// renderer drawing straight into the window costs a fraction of the CPU and
// memory and can redraw only what changed. MAHJONG_RENDERER=software or
// =gpu chooses for Automatic.
enum class RendererChoice { Automatic, Software, Gpu };

struct SdlRuntimeOptions {
    std::string title = "Mahjong";
    // The desktop window's first size; phones and tablets use the screen's.
    int width = 960, height = 640;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    bool fullScreen = true;
#else
    bool fullScreen = false;
#endif
    // A web page's canvas fills the browser's window without being full
    // screen in SDL's sense; the stage follows it as on a phone.
#if defined(__EMSCRIPTEN__)
    bool stageFollowsWindow = true;
#else
    bool stageFollowsWindow = fullScreen;
#endif
    RendererChoice renderer = RendererChoice::Automatic;
    // A desktop window: where the last run left it (used when it still lies
    // on a display), else, with fitDisplay, a large share of the display in
    // the design's 4:3 shape, else width x height, centred.
    std::optional<WindowPlacement> placement = std::nullopt;
    bool fitDisplay = false;
};

class SdlRuntime final : public SdlStageRuntime {
public:
    // Throws std::runtime_error when no window or renderer can be made.
    explicit SdlRuntime(SdlRuntimeOptions options = {});
    ~SdlRuntime() override;
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Runs the loop until the window is closed, the system ends the
    // application, or quit() is called.
    void run();
    // Ends run() after the current event; may be called from any thread.
    void quit();
    // Handles what is waiting (events, due timers, notifications) without
    // sleeping; false once the application was asked to end.
    bool runOnce();
    // The GPU context came back empty after a loss (a web page's WebGL
    // context, restored): a new renderer takes every texture up again and
    // the screen is drawn anew. Throws std::runtime_error when no renderer
    // can be made.
    void renewRenderer();
    // A texture's pixels changed behind the renderer (a web page put
    // sharper art in place of an atlas): the whole screen is drawn anew.
    void redraw();
    // The window is hidden or shown, told ahead of SDL's own event.
    void setHidden(bool hidden);
    // Milliseconds until the next timer or frame is due, 0 when one is due
    // now; none while nothing at all is scheduled (the scene is still).
    std::optional<double> msUntilNextWork() const;

    // Also opens the sound device, after the picture is up.
    void showStartupImage(std::shared_ptr<const Image> image) override;

    SDL_Window* window() const { return _window; }
    // The window's windowed position and size (those it returns to when it
    // is full screen) and whether it is full screen now.
    WindowPlacement placement() const;
    AudioBackend& audio() {
        startAudio();
        return *_audio;
    }

private:
    struct SdlVideo {
        SdlVideo();
        ~SdlVideo();
    };
    bool handle(const SDL_Event& event);
    void afterWork();
    // Makes _window and _sdlRenderer; false when no renderer could be made
    // or, if refused, a GPU renderer turned out to be a software rasteriser
    // (both are then gone again).
    bool createWindow(const SdlRuntimeOptions& options, bool gpu, bool refuseSoftwareGl);
    // Follows the windowed geometry through moves and resizes.
    void noteWindowed();

    SdlVideo _sdl;
    Uint32 _wakeEvent = 0;
    SDL_Window* _window = nullptr;
    // The last position and size the window had while not full screen.
    WindowPlacement _windowed;
    SDL_Renderer* _sdlRenderer = nullptr;
    Uint32 _rendererFlags = 0;
    std::shared_ptr<TimerQueue> _timers;
    std::unique_ptr<SdlEventRouter> _router;
    // Opened after the start-up image is shown (or when first needed): the
    // first picture does not wait for the sound device.
    void startAudio();
    std::shared_ptr<AudioBackend> _audio;
    std::unique_ptr<ScopedAudioBackend> _audioInstalled;
    int _tracedFrames = 0;
    bool _showNow = false;  // a touch or a timer: draw its frame without waiting
    std::atomic<bool> _quit = false;
};

}  // namespace platform
