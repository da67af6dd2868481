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
#include "platform/loop/FrameDriver.h"
#include "platform/loop/NotificationQueue.h"
#include "platform/loop/Runtime.h"
#include "platform/sdl/SdlEventRouter.h"
#include "platform/sdl/SdlRenderer.h"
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
};

class SdlRuntime final : public Runtime {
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
    // The window is hidden or shown, told ahead of SDL's own event.
    void setHidden(bool hidden);
    // Milliseconds until the next timer or frame is due, 0 when one is due
    // now; none while nothing at all is scheduled (the scene is still).
    std::optional<double> msUntilNextWork() const;

    // Runtime
    void setScene(Scene* scene) override { _frames->setScene(scene); }
    int stageWidth() const override { return _renderer->width(); }
    int stageHeight() const override { return _renderer->height(); }
    double contentScaleFactor() const override { return _renderer->letterbox().scale; }
    Renderer& renderer() override { return *_renderer; }
    void startFrames() override { _frames->start(); }
    void stopFrames() override { _frames->stop(); }
    bool framesRunning() const override { return _frames->running(); }
    void post(std::function<void()> notification) override { _notifications.post(std::move(notification)); }
    void showStartupImage(std::shared_ptr<const Image> image) override;

    SDL_Window* window() const { return _window; }
    SdlRenderer& sdlRenderer() { return *_renderer; }
    AudioBackend& audio() {
        startAudio();
        return *_audio;
    }
    int framesRendered() const { return _frames->framesRendered(); }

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

    SdlVideo _sdl;
    Uint32 _wakeEvent = 0;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    Uint32 _rendererFlags = 0;
    std::unique_ptr<SdlRenderer> _renderer;
    std::shared_ptr<TimerQueue> _timers;
    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<SdlEventRouter> _router;
    // Opened after the start-up image is shown (or when first needed): the
    // first picture does not wait for the sound device.
    void startAudio();
    std::shared_ptr<AudioBackend> _audio;
    std::unique_ptr<ScopedAudioBackend> _audioInstalled;
    NotificationQueue _notifications;
    TextureHandle _startup = 0;
    int _tracedFrames = 0;
    bool _showNow = false;  // a touch or a timer: draw its frame without waiting
    std::atomic<bool> _quit = false;
};

}  // namespace platform
