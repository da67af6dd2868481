/*
 * Brings the application up as a chain of steps on the runtime's loop: the constructor posts
 * onAddedToStage(), which makes the stage and posts onRootCreated(), which makes the root and runs
 * it. From then on the lifecycle listeners drive it, resizing the stage and pausing or resuming
 * the frames.
 */
#include "framework/game/Application.h"

#include <stdexcept>

#include "platform/loop/AppLifecycle.h"

namespace fw {

Application::Application(platform::Runtime& runtime, platform::Rectangle deviceDimensions,
                         std::shared_ptr<const platform::Image> startupImageBitmap, GameFactory game,
                         Hook preInstantiation, Hook postInstantiation)
    : _runtime(runtime),
      _deviceDimensions(deviceDimensions),
      _startupImage(std::move(startupImageBitmap)),
      _game(std::move(game)),
      _preInstantiation(std::move(preInstantiation)),
      _postInstantiation(std::move(postInstantiation)),
      _alive(std::make_shared<Application*>(this)) {
    if (!_game) throw std::invalid_argument("Application needs the game's root class");
    // The runtime holds it (and its texture) only until the first frame.
    if (_startupImage) _runtime.showStartupImage(std::move(_startupImage));
    // The queue holds only a weak reference, so it does not keep _alive going, and lock() fails
    // once the destructor has reset it.
    _runtime.post([alive = std::weak_ptr<Application*>(_alive)] {
        if (auto self = alive.lock()) (*self)->onAddedToStage();
    });
}

Application::~Application() {
    _alive.reset();
    // The runtime was given a raw pointer to the stage, so it is taken back before _stage is
    // destroyed.
    _runtime.setScene(nullptr);
}

void Application::onAddedToStage() {
    _phase = State::LayerStarting;
    _stage = std::make_shared<platform::Stage>(static_cast<int>(_deviceDimensions.width),
                                               static_cast<int>(_deviceDimensions.height));
    _stage->setContentScaleFactor(_runtime.contentScaleFactor());
    _runtime.setScene(_stage.get());
    _runtime.startFrames();

    auto& lifecycle = platform::AppLifecycle::getInstance();
    // Registered after _stage is set, because onResize() uses it without a check.
    _resizeListener = lifecycle.onResize([this](int width, int height) { onResize(width, height); });
    _deactivateListener = lifecycle.onDeactivate([this] { onDeactivate(); });

    _runtime.post([alive = std::weak_ptr<Application*>(_alive)] {
        if (auto self = alive.lock()) (*self)->onRootCreated();
    });
}

void Application::onRootCreated() {
    _phase = State::Assembling;
    _rootObject = _game();
    // A non-owning view of the object that _rootObject keeps alive.
    _root = dynamic_cast<GameInstantiation*>(_rootObject.get());
    if (!_root) throw std::logic_error("The game's root object is no GameInstantiation");
    // The root is on the stage before the hooks, build() and start() run, so they can rely on
    // that.
    _stage->addChild(_rootObject);

    if (_preInstantiation) _preInstantiation(*_root);
    _root->build();
    if (_postInstantiation) _postInstantiation(*_root);
    _root->start();
    // Not reached when a hook, build() or start() throws; the phase then stays Assembling.
    _phase = State::Running;
}

void Application::onResize(int width, int height) { _stage->setSize(width, height); }

void Application::onDeactivate() {
    _runtime.stopFrames();
    // Kept apart from _phase, so state() reports the underlying phase again after the pause.
    _paused = true;
    // A second deactivation before an activation keeps the one listener.
    if (!_activateListener.active()) {
        _activateListener = platform::AppLifecycle::getInstance().onActivate([this] { onActivate(); });
    }
}

void Application::onActivate() {
    // Dropped so that the next onDeactivate() subscribes afresh.
    _activateListener.cancel();
    _runtime.startFrames();
    _paused = false;
}

}  // namespace fw
