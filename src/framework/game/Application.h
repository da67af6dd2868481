#pragma once
// The generic application entry: it shows the start-up image, starts the
// display layer (the stage the runtime drives), creates the game's root
// object on it and runs the start-up in one go: the pre-instantiation hook,
// build(), the post-instantiation hook and start(). Afterwards it keeps the
// stage sized to the device and stops and restarts the frames when the
// application leaves and regains the foreground. It knows nothing of any
// particular game.
//
// Each phase runs as its own notification on the runtime's loop, so the
// start-up image can show while the loop starts; a headless runtime passes
// through all of them at its first processEvents() or advance().

#include <functional>
#include <memory>

#include "framework/game/GameInstantiation.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/Subscription.h"
#include "platform/render/Image.h"

namespace fw {

class Application {
public:
    enum class State {
        Starting,       // the start-up image is shown
        LayerStarting,  // the stage is created and its frames started
        Assembling,     // hooks, build() and start() run
        Running,        // start() has returned
        Paused          // deactivated: no frames until activation
    };

    // The root is a display container that is also the game's
    // GameInstantiation; the factory makes it once the stage exists.
    using GameFactory = std::function<std::shared_ptr<platform::Container>()>;
    using Hook = std::function<void(GameInstantiation&)>;

    // The runtime must outlive the application. The stage gets the device
    // dimensions' size.
    Application(platform::Runtime& runtime, platform::Rectangle deviceDimensions,
                std::shared_ptr<const platform::Image> startupImageBitmap, GameFactory game,
                Hook preInstantiation = {}, Hook postInstantiation = {});
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    State state() const { return _paused ? State::Paused : _phase; }
    const platform::Rectangle& deviceDimensions() const { return _deviceDimensions; }
    // The display layer's stage and the root object; nullptr until made.
    platform::Stage* stage() const { return _stage.get(); }
    GameInstantiation* root() const { return _root; }

private:
    void onAddedToStage();
    void onRootCreated();
    void onResize(int width, int height);
    void onDeactivate();
    void onActivate();

    platform::Runtime& _runtime;
    platform::Rectangle _deviceDimensions;
    std::shared_ptr<const platform::Image> _startupImage;
    GameFactory _game;
    Hook _preInstantiation, _postInstantiation;

    State _phase = State::Starting;
    bool _paused = false;
    std::shared_ptr<platform::Stage> _stage;
    std::shared_ptr<platform::Container> _rootObject;
    GameInstantiation* _root = nullptr;
    platform::Subscription _resizeListener, _deactivateListener, _activateListener;
    // Cleared when the application goes, so notifications still queued on
    // the loop do nothing then.
    std::shared_ptr<Application*> _alive;
};

}  // namespace fw
