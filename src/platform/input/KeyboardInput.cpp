#include "platform/input/KeyboardInput.h"

#include <vector>

namespace platform {

KeyboardInput& KeyboardInput::instance() {
    static KeyboardInput keyboard;
    return keyboard;
}

Subscription KeyboardInput::onKeyDown(std::function<void(const KeyPress&)> listener) {
    std::uint64_t id = _nextId++;
    _listeners->emplace(id, std::make_shared<std::function<void(const KeyPress&)>>(std::move(listener)));
    return Subscription([weak = std::weak_ptr(_listeners), id] {
        if (auto listeners = weak.lock()) listeners->erase(id);
    });
}

void KeyboardInput::keyDown(const KeyPress& key) {
    // A listener may close what another listens for (Escape leaves a screen):
    // those registered now and still registered at their turn are called.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : *_listeners) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = _listeners->find(id);
        if (it == _listeners->end()) continue;
        auto call = it->second;
        (*call)(key);
    }
}

}  // namespace platform
