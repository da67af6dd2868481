#pragma once
// What the windowed and the headless runtime share: the SDL renderer with
// its stage, the frame driver, the queue of notifications and the start-up
// image shown until the first frame is drawn. Each runtime makes the
// renderer and the frames in its constructor, once SDL and its target
// exist, and resets them in its destructor before it takes SDL down.

#include <functional>
#include <memory>

#include "platform/loop/FrameDriver.h"
#include "platform/loop/NotificationQueue.h"
#include "platform/loop/Runtime.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

class SdlStageRuntime : public Runtime {
public:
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

    SdlRenderer& sdlRenderer() { return *_renderer; }
    int framesRendered() const { return _frames->framesRendered(); }

protected:
    // `wake` rouses a sleeping loop after each post (NotificationQueue).
    explicit SdlStageRuntime(std::function<void()> wake = {}) : _notifications(std::move(wake)) {}

    // Forgets the start-up image once a frame has been drawn over it; true
    // when it did so now.
    bool dropStartupImageOnceDrawn();

    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<FrameDriver> _frames;
    NotificationQueue _notifications;
    TextureHandle _startup = 0;
};

}  // namespace platform
