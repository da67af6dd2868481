#pragma once
// Listeners of one kind of notification. Each listener stays registered as
// long as its subscription lives; a subscription that outlives the list is
// harmless. While listeners are told, one removed is not told any more and
// one added is told from the next notification on.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/loop/Subscription.h"

namespace fw {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(const Args&...)>;

    platform::Subscription subscribe(Listener listener) {
        const std::uint64_t id = _state->nextId++;
        _state->listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
        return platform::Subscription([weak = std::weak_ptr<State>(_state), id] {
            if (auto state = weak.lock()) state->listeners.erase(id);
        });
    }

    void notify(const Args&... args) const {
        // Held here: a listener may destroy the list's owner.
        const auto state = _state;
        const auto listeners = state->listeners;
        for (const auto& [id, listener] : listeners) {
            if (state->listeners.count(id)) (*listener)(args...);
        }
    }

    std::size_t size() const { return _state->listeners.size(); }

private:
    struct State {
        std::uint64_t nextId = 1;
        std::map<std::uint64_t, std::shared_ptr<Listener>> listeners;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace fw
