#pragma once
// The application's activate, deactivate and resize notifications. The
// device runtime reports what its window and operating system tell it; the
// game and its services listen. Everything happens on the event loop.
//
// Activation is a state: the runtime reports each change once, however many
// window events led to it (losing focus and then being minimised is one
// deactivation). The application starts active.
//
// So is the window's shape: portrait while it is taller than wide (a phone
// held upright, a desktop window dragged narrow), whatever the stage
// letterboxed into it. The game is played in landscape; the page or the
// game covers a portrait window with a hint to turn it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/loop/Subscription.h"

namespace platform {

class AppLifecycle {
public:
    // The process's one lifecycle.
    static AppLifecycle& getInstance();

    Subscription onActivate(std::function<void()> listener);
    Subscription onDeactivate(std::function<void()> listener);
    // The stage's new size: a phone's screen, or a desktop window whose
    // resize has settled.
    Subscription onResize(std::function<void(int width, int height)> listener);
    Subscription onPortrait(std::function<void(bool portrait)> listener);

    bool active() const { return _active; }
    bool portrait() const { return _portrait; }

    // The runtime's side. setActive and setPortrait notify only on a change.
    void setActive(bool active);
    void resized(int width, int height);
    void setPortrait(bool portrait);

private:
    enum class Kind { Activate, Deactivate, Resize, Portrait };
    struct Listener {
        Kind kind;
        std::shared_ptr<std::function<void(int, int)>> call;
    };
    Subscription add(Kind kind, std::function<void(int, int)> call);
    void notify(Kind kind, int width, int height);

    bool _active = true;
    bool _portrait = false;
    std::uint64_t _nextId = 1;
    // Shared with the subscriptions' cancel functions, weakly: a service
    // singleton destroyed after the lifecycle at process exit must find the
    // list gone rather than touch a destroyed object.
    std::shared_ptr<std::map<std::uint64_t, Listener>> _listeners =
        std::make_shared<std::map<std::uint64_t, Listener>>();
};

}  // namespace platform
