#pragma once
// The application's activate, deactivate and resize notifications. The
// device runtime reports what its window and operating system tell it; the
// game and its services listen. Everything happens on the event loop.
//
// Activation is a state: the runtime reports each change once, however many
// window events led to it (losing focus and then being minimised is one
// deactivation). The application starts active.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/loop/Subscription.h"

namespace platform {

class AppLifecycle {
public:
    // The process's one lifecycle.
    static AppLifecycle& instance();

    Subscription onActivate(std::function<void()> listener);
    Subscription onDeactivate(std::function<void()> listener);
    // The stage's new size: a phone's screen, or a desktop window whose
    // resize has settled.
    Subscription onResize(std::function<void(int width, int height)> listener);

    bool active() const { return _active; }

    // The runtime's side. setActive notifies only on a change.
    void setActive(bool active);
    void resized(int width, int height);

private:
    enum class Kind { Activate, Deactivate, Resize };
    struct Listener {
        Kind kind;
        std::shared_ptr<std::function<void(int, int)>> call;
    };
    Subscription add(Kind kind, std::function<void(int, int)> call);
    void notify(Kind kind, int width, int height);

    bool _active = true;
    std::uint64_t _nextId = 1;
    // Shared with the subscriptions' cancel functions, weakly: a service
    // singleton destroyed after the lifecycle at process exit must find the
    // list gone rather than touch a destroyed object.
    std::shared_ptr<std::map<std::uint64_t, Listener>> _listeners =
        std::make_shared<std::map<std::uint64_t, Listener>>();
};

}  // namespace platform
