/*
 * Turns the runtime's reports into calls to registered listeners. Listeners of every kind share
 * one map keyed by a rising id, and each is stored with the same two-integer signature, so a
 * single notify serves them all. Active and portrait are remembered and repeats dropped, while
 * sizes are passed on without comparison.
 */
#include "platform/loop/AppLifecycle.h"

#include <vector>

namespace platform {

AppLifecycle& AppLifecycle::getInstance() {
    static AppLifecycle lifecycle;
    return lifecycle;
}

Subscription AppLifecycle::onActivate(std::function<void()> listener) {
    return add(Kind::Activate, [l = std::move(listener)](int, int) { l(); });
}

Subscription AppLifecycle::onDeactivate(std::function<void()> listener) {
    return add(Kind::Deactivate, [l = std::move(listener)](int, int) { l(); });
}

Subscription AppLifecycle::onResize(std::function<void(int, int)> listener) {
    return add(Kind::Resize, std::move(listener));
}

Subscription AppLifecycle::onPortrait(std::function<void(bool)> listener) {
    // The flag travels as 1 or 0 in the first integer; the second is unused.
    return add(Kind::Portrait, [l = std::move(listener)](int portrait, int) { l(portrait != 0); });
}

Subscription AppLifecycle::add(Kind kind, std::function<void(int, int)> call) {
    std::uint64_t id = _nextId++;
    _listeners->emplace(id, Listener{kind, std::make_shared<std::function<void(int, int)>>(std::move(call))});
    return Subscription([weak = std::weak_ptr(_listeners), id] {
        if (auto listeners = weak.lock()) listeners->erase(id);
    });
}

void AppLifecycle::setActive(bool active) {
    if (active == _active) return;
    // Stored before notifying, so a listener that asks active() sees the new state, and one that
    // repeats the same setActive call returns early.
    _active = active;
    notify(active ? Kind::Activate : Kind::Deactivate, 0, 0);
}

void AppLifecycle::resized(int width, int height) { notify(Kind::Resize, width, height); }

void AppLifecycle::setPortrait(bool portrait) {
    if (portrait == _portrait) return;
    _portrait = portrait;
    notify(Kind::Portrait, portrait ? 1 : 0, 0);
}

void AppLifecycle::notify(Kind kind, int width, int height) {
    // Listeners may add or remove listeners (the entry swaps its activate
    // listener in and out): call those registered now and still registered
    // when their turn comes, in the order they registered.
    std::vector<std::uint64_t> ids;
    // Ids only grow and the map is sorted by them, so this walk gives registration order.
    for (const auto& [id, l] : *_listeners) {
        if (l.kind == kind) ids.push_back(id);
    }
    for (std::uint64_t id : ids) {
        auto it = _listeners->find(id);
        if (it == _listeners->end()) continue;
        // Copying the shared pointer keeps the function alive if the listener cancels its own
        // subscription while running, which erases the map entry.
        auto call = it->second.call;
        (*call)(width, height);
    }
}

}  // namespace platform
