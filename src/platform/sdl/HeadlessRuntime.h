#pragma once
// The game without a window, for tests, tools and scripted play: software
// rendering into an image, SDL's dummy audio driver, and a VirtualClock
// (installed as the process's time sources while the runtime lives), so that
// time passes only in advance(). Touches are injected at stage coordinates
// and travel as SDL finger events through the same router a real finger's
// events take.
//
//   platform::HeadlessRuntime runtime(1024, 768);
//   runtime.setScene(&stage);
//   runtime.advance(500);                 // timers and frames, in time order
//   runtime.tap(512, 384);
//   runtime.screenshot("screen.png");

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSources.h"
#include "platform/input/Touch.h"
#include "platform/sdl/SdlEventRouter.h"
#include "platform/sdl/SdlStageRuntime.h"
#include "platform/time/TimeSources.h"
#include "platform/time/VirtualClock.h"

namespace platform {

class HeadlessRuntime final : public SdlStageRuntime {
public:
    enum class StageShape {
        Image,  // the stage is the image, whatever its shape (pictures, tests)
        Window  // the stage takes the shape a window of the image's size
                // would settle on: portrait and very wide images get bars
    };
    // The image is width × height; the stage is as tall.
    explicit HeadlessRuntime(int width = 1024, int height = 768, StageShape shape = StageShape::Image);
    ~HeadlessRuntime() override;
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    // Lets `ms` pass: every timer tick and frame on the way happens at its
    // own instant, and SDL events and posted notifications are handled at
    // each of them.
    void advance(double ms);
    // A finger with id `id` at stage coordinates. Not Cancelled: only the
    // window cancels touches (std::invalid_argument).
    void injectTouch(std::int64_t id, TouchPhase phase, float x, float y);
    // A finger down and up at one point.
    void tap(float x, float y, std::int64_t id = 0);
    // The image becomes width × height, and the router hears of it as of a
    // desktop window dragged to that size: the stage follows once the size
    // has settled (SdlEventRouter::SETTLE_MS of advance()).
    void resizeWindow(int width, int height);
    // The window's size in pixels (the stage's is stageWidth() × stageHeight()).
    int windowWidth() const { return _renderer->outputWidth(); }
    int windowHeight() const { return _renderer->outputHeight(); }
    // Handles the SDL events waiting in the queue (say, lifecycle events a
    // test pushed) and the posted notifications, without time passing.
    void processEvents();
    // Whether an event asked the application to end (the window's close).
    bool closed() const { return _closed; }

    // Frames draw the scene as on a device unless turned off; then only
    // capture() draws, which makes long scripted runs much cheaper (software
    // drawing costs milliseconds per frame).
    void setDrawsFrames(bool draws) { _frames->setDrawing(draws); }

    // The current frame: the scene drawn now (the start-up image if there is
    // no scene yet).
    Image capture();
    // Throws std::runtime_error when the file cannot be written.
    void screenshot(const std::filesystem::path& pngPath);

    VirtualClock& clock() { return *_clock; }
    AudioBackend& audio() { return *_audio; }

private:
    struct SdlEvents {
        SdlEvents();
        ~SdlEvents();
    };

    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
    };
    static Target createTarget(int width, int height);
    static void destroyTarget(Target target);

    SdlEvents _sdl;
    std::shared_ptr<VirtualClock> _clock;
    ScopedTimeSources _time;
    std::shared_ptr<AudioBackend> _audio;
    ScopedAudioBackend _audioInstalled;
    Target _target;
    std::unique_ptr<SdlEventRouter> _router;
    bool _closed = false;
};

}  // namespace platform
