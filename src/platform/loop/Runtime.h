#pragma once
// The device runtime as the application entry sees it: the window (or the
// headless image) with its stage, the frame loop that drives the scene, and
// a queue of notifications delivered on the loop. Implemented by the SDL
// device runtime and by the headless runtime.

#include <functional>
#include <memory>

#include "platform/loop/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

namespace platform {

class Runtime {
public:
    virtual ~Runtime() = default;

    // The scene the frames drive; not owned, nullptr for none. It renders a
    // whole frame (beginFrame ... endFrame) when asked.
    virtual void setScene(Scene* scene) = 0;

    // The stage's size in stage units, and the window pixels per stage unit.
    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;
    virtual double contentScaleFactor() const = 0;

    virtual Renderer& renderer() = 0;

    // Frames (animation and drawing) run from the start; the entry stops
    // them while the application is in the background. Touches, timers and
    // notifications go on either way.
    virtual void startFrames() = 0;
    virtual void stopFrames() = 0;
    virtual bool framesRunning() const = 0;

    // Runs `notification` on the loop, in turn with everything else. The one
    // call that may come from another thread.
    virtual void post(std::function<void()> notification) = 0;

    // Shown, stretched over the whole window, until the scene first draws.
    virtual void showStartupImage(std::shared_ptr<const Image> image) = 0;
};

}  // namespace platform
